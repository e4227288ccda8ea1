// The data files: record lines written and read back, one file open at a time per object.
#pragma once

#include <sys/types.h>

#include <cstddef>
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
  // `name` is the file's, for the cause of a read that fails.
  RecordReader(int fd, std::string name);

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

// Opens a data file with open(2) `flags`, never blocking in the open (a FIFO does not hold the
// run up), and only when it is a plain file: a directory, FIFO, device or socket there, or a
// symbolic or hard link when links are refused, throws FatalError "Permission denied" whose
// cause names it ("BASECURR.DAT: a symbolic link (to /etc/passwd), not a plain file"). Other
// failures throw FatalError with their message. The descriptor is the caller's to close.
int open_data_file(const std::string& name, int flags, Links links);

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
  enum class Mode { output, append, input };

  // Output creates the file or empties it, and never follows a link; input reads it as a
  // stream. Append creates it or goes to its end: an MS-DOS end-of-file mark (Ctrl-Z) there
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
// a value that cannot be written ends the run with "Overflow" before the old file is emptied.
void write_record_file(const std::string& name, const RecordLine& record);

// Writes the file `name` whole: the bytes go to a temporary file beside it, in the same folder,
// which is synced and then renamed over `name`, so that `name` holds what it held before or all
// of the new bytes, never a part. Whatever stands at the temporary's name (a link planted
// there, one left by a run that died) is taken away first, and `name` itself is replaced, not
// written through, should it be a link. A failure removes the temporary and throws
// StartRefused naming the file and the reason:
//   "pictures/week.svg: cannot be written: No such file or directory".
void write_whole_file(const std::string& name, std::string_view bytes);

// The temporary that write_whole_file writes `name` under, named after it and this process:
// "BASECURR.DAT" -> ".BASECURR.DAT.new-4711"; "pictures/week.svg" -> "pictures/.week.svg.new-4711".
std::string temporary_beside(const std::string& name);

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
