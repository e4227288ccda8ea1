# Read by cpack before it packs. A program linked statically carries copies of the C++
# runtime and curses, which Debian does not accept in a package: such a build is refused.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_TIDES_LINK_STATIC)
  message(FATAL_ERROR "This build links the programs statically; the Debian package is made from a build "
                      "configured with -DTIDES_STATIC_RUNTIME=OFF (scripts/package does so).")
endif()
