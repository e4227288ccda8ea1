# A build for Debian's arm64 (64-bit ARM: Raspberry Pi 3, 4 and 5, most other boards) on a PC:
# Debian's cross compiler (crossbuild-essential-arm64) and the arm64 libraries installed beside
# the machine's own (dpkg --add-architecture arm64; libncurses-dev:arm64).
#   cmake -S . -B build/arm64 --toolchain packaging/cross/arm64.cmake
# Its tests run on the PC under qemu, named for ctest and the test scripts (scripts/test does so):
#   -DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64-static
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The Debian architecture the package is made for.
set(TIDES_DEBIAN_ARCHITECTURE arm64)
