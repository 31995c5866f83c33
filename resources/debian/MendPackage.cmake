# Run by cpack once it has built the Debian package (CPACK_POST_BUILD_SCRIPTS): mends two
# things CPack's generator does its own way, and builds the package again with dpkg-deb.
# - Installed-Size counts each entry once, as dpkg-gencontrol does (a file its size in
#   KiB rounded up, a folder or symbolic link 1): CPack counts the size of a link's
#   target, so bin/corvexpro was a second copy of the program.
# - No postinst and postrm: CPack writes them only to run ldconfig for the plug-in in
#   lib/corvexpro/, a folder the dynamic linker never searches.

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${CPACK_TOPLEVEL_DIRECTORY}/mend-package")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)

  foreach(script postinst postrm)
    if(EXISTS "${tree}/DEBIAN/${script}")
      file(STRINGS "${tree}/DEBIAN/${script}" lines)
      list(FILTER lines EXCLUDE REGEX "^(#!/bin/sh|set -e|[ \t]*ldconfig|[ \t]*)$")
      list(FILTER lines EXCLUDE REGEX "^[ \t]*(if|fi|then)( |$)")
      if(lines)
        message(FATAL_ERROR "DEBIAN/${script} does more than run ldconfig: ${lines}")
      endif()
      file(REMOVE "${tree}/DEBIAN/${script}")
    endif()
  endforeach()

  set(kib 0)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${tree}/*")
  foreach(entry IN LISTS entries)
    string(FIND "${entry}" "${tree}/DEBIAN" debian)
    if(debian EQUAL 0)
      continue()
    endif()
    if(IS_SYMLINK "${entry}" OR IS_DIRECTORY "${entry}")
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE "${entry}" size)
      math(EXPR kib "${kib} + (${size} + 1023) / 1024")
    endif()
  endforeach()
  file(READ "${tree}/DEBIAN/control" control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE "${tree}/DEBIAN/control" "${control}")

  execute_process(COMMAND dpkg-deb --root-owner-group -b "${tree}" "${package}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
  message(STATUS "Mended ${package}: Installed-Size ${kib} KiB, no ldconfig scripts")
endforeach()
