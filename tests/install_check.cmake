# Installs the built programs into a fresh prefix, as a user would with
# `cmake --install build --prefix ~/.local`, and checks what lands there:
# both programs side by side in bin, the menu entry naming them by their
# installed path, the icon, nothing else; and that the README and the
# manual's installation page name every installed file for its removal.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -P install_check.cmake
set(prefix "${BUILD_DIR}/install-check")
file(REMOVE_RECURSE "${prefix}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}" --component tarnwick
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}")
endif()

set(expected
    bin/Tarnwick
    bin/使用手册
    share/applications/tarnwick.desktop
    share/icons/hicolor/scalable/apps/tarnwick.svg)
file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
list(SORT installed)
set(sorted ${expected})
list(SORT sorted)
if(NOT installed STREQUAL sorted)
  message(FATAL_ERROR "installed files: ${installed}\nexpected: ${sorted}")
endif()

foreach(program bin/Tarnwick bin/使用手册)
  execute_process(COMMAND test -x "${prefix}/${program}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${program} is not executable")
  endif()
endforeach()

file(READ "${prefix}/share/applications/tarnwick.desktop" entry)
foreach(line
        "[Desktop Entry]"
        "Type=Application"
        "Exec=\"${prefix}/bin/Tarnwick\""
        "Exec=\"${prefix}/bin/使用手册\""
        "Icon=tarnwick")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the menu entry lacks ${line}:\n${entry}")
  endif()
endforeach()

file(READ "${prefix}/share/icons/hicolor/scalable/apps/tarnwick.svg" icon)
if(NOT icon MATCHES "<svg[^>]*viewBox=")
  message(FATAL_ERROR "the icon is not a scalable SVG")
endif()

file(READ "${SOURCE_DIR}/README.md" readme)
file(READ "${SOURCE_DIR}/manual/manual_pages.cpp" manual)
foreach(text "cmake --install build --prefix ~/.local" ${expected})
  if(NOT text MATCHES "^cmake")
    set(text "~/.local/${text}")
  endif()
  foreach(doc readme manual)
    string(FIND "${${doc}}" "${text}" at)
    if(at LESS 0)
      message(FATAL_ERROR "the ${doc} does not name ${text}")
    endif()
  endforeach()
endforeach()
message(STATUS "installed: ${installed}")
