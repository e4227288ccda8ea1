// The data files: record lines written and read back, one file open at a time per object.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/core/fatal_error.hpp"
#include "console/core/record_line.hpp"
#include "console/core/record_syntax.hpp"

namespace console {

// One line of a record file, its line end taken off.
struct FileLine {
  std::string text;        // at most longest_record_line characters
  std::size_t number = 0;  // counted from 1
  bool too_long = false;   // the line is longer than that, and `text` holds its beginning
};

// The values of a record file, read in order, from a text held whole or from an open file read
// piece by piece, so that a file of any length is read in the same small buffer. A Ctrl-Z
// byte (26) ends the file, as MS-DOS wrote it, and a line may end in CR LF, LF or CR alone.
class RecordReader {
 public:
  explicit RecordReader(std::string contents);
  // Reads the file `fd` from where it stands; the first piece is read at once, so that a file
  // that cannot be read (a directory, say) fails here. A failed read throws FatalError with
  // its message. The descriptor stays the caller's to close.
  // `name` is the file's, for the cause of a read that fails. `size` is the plain file's size
  // when the caller knows it (and it cannot grow, under a lock), -1 to have it looked up.
  RecordReader(int fd, std::string name, long long size = -1);

  // The values, read as the record syntax takes a field (read_written_field) from the lines
  // one after another: a line end separates values like a comma, so a line that holds fewer
  // values than are read gives the rest from the next line, and blank lines are passed over.
  // The line whose values are being read is held whole, however long.
  //
  // True when nothing is left but blanks and line ends (which it passes over).
  bool at_end();
  // A text in double quotes runs to the closing quote (or the end of its line); any other
  // text runs to the next comma or line end. Reading past the end throws FatalError
  // "Input past end of file".
  std::string read_text();
  // A number runs to the next blank, comma or line end and is read as an answer is;
  // one too large for a single throws FatalError "Overflow".
  float read_number();

  // Reads the next line, whatever it holds; false when none is left. A line ends at CR LF,
  // LF or CR alone; the last may have no line end. Of a line longer than `longest` only the
  // beginning is kept. Lines are read either this way or value by value, not both.
  bool read_line(FileLine& line, std::size_t longest = longest_record_line);
  // The line being read, counted from 1: after the last line, the one the file ends on.
  std::size_t line_number() const { return line_number_; }
  // True when an end-of-file mark (Ctrl-Z) ended the file with more than blanks and line
  // ends after it, which are never read as records. Asked once every line has been read: it
  // reads the rest of the file to tell.
  bool text_after_end_mark();
  // Reads nothing more from the file: what is already in the buffer is all that is left.
  void detach() { fd_ = -1; }

 private:
  // The next character without taking it, or -1 when none is left.
  int peek() {
    if (position_ == end_ && !fill()) return -1;
    return static_cast<unsigned char>(buffer_[position_]);
  }
  bool fill();
  // The next field of the line in hand, or of the next line that holds one.
  WrittenField next_field(FieldSyntax syntax);
  // Counts the line that the line end `c` ends; the LF of a CR LF ends none of its own.
  void count_line_end(int c) {
    if (c == '\n' && after_cr_) {
      after_cr_ = false;
      return;
    }
    ++line_number_;
    after_cr_ = c == '\r';
  }
  // "CURRSTAT.DAT line 3: <what>", what a fatal report from the file says on standard error,
  // of `line`, or of the line being read when that is 0.
  Cause cause_here(const std::string& what, std::size_t line = 0) const;

  int fd_ = -1;
  std::string name_;
  bool ended_ = false;  // the end of the file or a Ctrl-Z has been reached
  bool marked_ = false;  // a Ctrl-Z has been reached; the piece in hand runs on behind it to piece_end_
  std::size_t piece_end_ = 0;
  // How much one read takes: 64 KiB, or a file shorter than that whole (and one byte more,
  // should it have grown).
  static constexpr std::size_t piece_size = 64 * 1024;
  std::size_t piece_ = piece_size;
  long long size_ = -1;             // the file's size when it is known, else -1
  std::uint64_t read_so_far_ = 0;
  std::string buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  FileLine fields_;                          // the line whose values are being read, whole
  std::size_t field_at_ = std::string::npos;  // where its next value begins
  std::size_t line_number_ = 1;  // the line being read
  bool after_cr_ = false;        // the last line end passed was a CR
  bool anything_read_ = false;   // a read has given some of the file
};

// Whether a data file may be reached through a symbolic link: a station file may be one kept
// elsewhere; a day file, the program's own, may not.
enum class Links { followed, refused };

// Opens a data file with open(2) `flags` in one open and one fstat, never blocking in the open
// (a FIFO does not hold the run up), and only when it is a plain file: a directory, FIFO,
// device or socket there, or a symbolic or hard link when links are refused, throws FatalError
// "Permission denied" whose cause names it ("BASECURR.DAT: a symbolic link (to /etc/passwd),
// not a plain file"). Other failures throw FatalError with their message. `status`, when
// given, receives the file's fstat. The descriptor is the caller's to close.
int open_data_file(const std::string& name, int flags, Links links, struct stat* status = nullptr);

// The same for reading, with a shared lock (wait_for_lock) taken before the file is looked at,
// so that `size` is that of whole records: an open, a lock and an fstat. A missing file gives
// -1 when `missing_is_none`, else "File not found".
int open_data_file_to_read(const std::string& name, Links links, off_t& size, bool missing_is_none);

// Waits for a flock(2) lock (LOCK_SH or LOCK_EX) on an open data file. A signal that ends the
// run ends the wait too: Interrupted is thrown. A file system without locks is used unlocked.
void wait_for_lock(int fd, int operation);

// A data file in the current directory, open for output, appending or input. Every failure
// throws FatalError with the fitting message ("File not found", "Permission denied",
// "Disk full", ...).
//
// Two sessions may share a station file (programs run in different folders on a shared one,
// or a station file linked from both): reading holds a shared lock on the file from the open
// to the close, and each appended record is written and synced under an exclusive one, so
// that no reader sees half a record and no failed append cuts into another's.
class RecordFile {
 public:
  enum class Mode { output, append, input, input_if_present };

  // Output creates the file or empties it, and never follows a link; input reads it as a
  // stream, and input_if_present the same, a missing file opening nothing (is_open false). Append creates it or goes to its end: an MS-DOS end-of-file mark (Ctrl-Z) there
  // is taken off, so that the records appended after it can be read, and a last line left
  // without its line end (after an edit by hand) gets one before the next record, so that
  // the two do not run together.
  RecordFile(std::string name, Mode mode, Links links = Links::followed);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Writes one whole record line; an appended one is synced to the disk before it returns.
  // Should the write or the sync fail, the file is cut back to what it held before, so that
  // no partial record stays in it.
  void write(const RecordLine& record);
  RecordReader& reader() { return reader_; }
  bool at_end() { return reader_.at_end(); }
  std::string read_text() { return reader_.read_text(); }
  float read_number() { return reader_.read_number(); }
  void close();
  bool is_open() const { return fd_ >= 0; }

 private:
  // Takes the end-of-file marks off the end and notes whether the last line is open; returns
  // the size then, or -1 when it cannot be known. Called with the exclusive lock held.
  off_t settle_end();

  std::string name_;
  Mode mode_;
  int fd_ = -1;
  bool line_end_owed_ = false;
  RecordReader reader_{""};
};

// Creates the data file `name` afresh with the one record line, which the caller makes first:
// a value that cannot be written ends the run with "Overflow" before the old file is touched.
// The line is written whole under the file's temporary name and renamed over the old file, so
// that a run killed at any moment leaves the old record or the new one, never an empty file or
// a part. What stands at `name` must be a plain file of the program's own, as for output. In a
// folder this user may not write in, a file there that may be written is written in place.
void write_record_file(const std::string& name, const RecordLine& record);

// How a day file takes the place of the old one.
struct Replacement {
  // Synced to the disk before the rename: a day brought in from elsewhere is not typed again.
  bool synced = false;
  // A file deleted just before the rename, "" for none: the secondary day of the day replaced,
  // so that no moment shows the new day beside the secondary day of the old one.
  std::string removed_first;
};

// write_record_file's steps, giving the errno of the first that fails (0 when all went well)
// instead of ending the run; the old file is then as it was and the temporary gone.
int replace_record_file(const std::string& name, const RecordLine& record, const Replacement& how);

// The hidden name a new `name` is written under before the rename, beside it and named after it
// and this process: "SECCURR.DAT" -> ".SECCURR.DAT.new-4711";
// "pictures/week.svg" -> "pictures/.week.svg.new-4711".
std::string temporary_name(const std::string& name);

// Removes what runs killed in the middle of a write left of the files `names`: their hidden
// temporaries of other processes. Called at the start of a session, which holds the folder
// alone, so that no temporary outlives the next start.
void remove_leftover_temporaries(std::initializer_list<std::string_view> names);

// Replaces the day file `name` with the one record line in one step, so that it holds the old
// day or the new one and never a part of either: the line is written whole under the file's
// temporary name, the file `worked_out_from_it` (the secondary day of the old day) is deleted,
// and the new file is renamed over the old. In a folder this user may not write in, a day file
// there that may be written is written in place. A failure throws FatalError with its message;
// up to the deletion both files are then as they were.
void replace_day_file(const std::string& name, const RecordLine& record, const std::string& worked_out_from_it);
// Fails as replace_day_file would for its folder and its file, before a day is typed: a day
// file that is not a plain file (a directory, a link, a device), a folder where no file can be
// made and no day file that may be written in place. Nothing is changed.
void check_day_file_replaceable(const std::string& name);

// Writes the file `name` whole: the bytes go to a temporary file beside it, in the same folder,
// which is synced and then renamed over `name`, so that `name` holds what it held before or all
// of the new bytes, never a part. Whatever stands at the temporary's name (a link planted
// there, one left by a run that died) is taken away first, and `name` itself is replaced, not
// written through, should it be a link. A failure removes the temporary and throws
// StartRefused naming the file and the reason:
//   "pictures/week.svg: cannot be written: No such file or directory".
void write_whole_file(const std::string& name, std::string_view bytes);

// Deletes a data file; one that does not exist is passed over.
void delete_file_if_present(const std::string& name);

// The seam through which every data-file write goes, so that tests can make a disk fill
// part-way through a record. It is ::write unless a test puts another in.
using WriteFunction = long (*)(int fd, const void* bytes, unsigned long count);
WriteFunction set_data_file_write(WriteFunction write_function);
// The same for the sync of an appended record: ::fsync unless a test puts another in.
using SyncFunction = int (*)(int fd);
SyncFunction set_data_file_sync(SyncFunction sync_function);

}  // namespace console
