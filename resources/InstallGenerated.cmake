# Run by cmake --install (and cpack): the files written for the prefix of this install,
# each added to install_manifest.txt. CORVEX_SOURCE_DIR is set by the install code that
# includes this script.

set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The menu entry names the installed program by its absolute path: it starts for any
# prefix, whatever PATH holds. A path with characters the Exec key reserves is quoted
# and escaped, as a desktop entry requires.
set(program "${CMAKE_INSTALL_PREFIX}/bin/corvexpro")
string(REPLACE "%" "%%" program "${program}")
if(program MATCHES "[^A-Za-z0-9_./+%-]")
  string(REPLACE "\\" "\\\\" program "${program}")
  foreach(reserved "\"" "`" "$")
    string(REPLACE "${reserved}" "\\${reserved}" program "${program}")
  endforeach()
  set(program "\"${program}\"")
  string(REPLACE "\\" "\\\\" program "${program}") # the key's own string escaping
endif()
file(READ "${CORVEX_SOURCE_DIR}/resources/desktop/de.wexmoor.CorvexPro.desktop" entry)
string(REPLACE "\nExec=corvexpro " "\nExec=${program} " entry "${entry}")
set(target "${root}/share/applications/de.wexmoor.CorvexPro.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")

# The manual page and the package's changelog, compressed as Debian ships them
# (-n: no name or time stamp in the file).
foreach(pair "resources/man/corvexpro.1;share/man/man1/corvexpro.1.gz"
             "resources/debian/changelog;share/doc/corvexpro/changelog.Debian.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  set(target "${root}/${target}")
  get_filename_component(folder "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  message(STATUS "Installing: ${target}")
  execute_process(COMMAND gzip -9n -c "${CORVEX_SOURCE_DIR}/${source}" OUTPUT_FILE "${target}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${source}")
  endif()
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
endforeach()
