# A build for Debian's armhf (32-bit ARMv7 with hardware floating point: Raspberry Pi 2 and
# later under a 32-bit system, BeagleBone and others) on a PC: Debian's cross compiler
# (crossbuild-essential-armhf) and the armhf libraries installed beside the machine's own
# (dpkg --add-architecture armhf; libncurses-dev:armhf).
#   cmake -S . -B build/armhf --toolchain packaging/cross/armhf.cmake
# Its programs run on the PC under qemu-arm-static (scripts/test runs the package's so).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
# The Debian architecture the package is made for.
set(TIDES_DEBIAN_ARCHITECTURE armhf)
