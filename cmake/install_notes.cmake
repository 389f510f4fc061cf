# Run by `cmake --install` just before and just after everything it installs
# (see CMakeLists.txt): notes in the build folder what a source install puts on
# this machine, so that uninstall.cmake can take exactly that away again.
#   QUINDO_NOTES_STEP  before: the folders the install is about to make
#                      after:  the files it has installed
#   QUINDO_BINARY_DIR  the build folder, where the notes are kept
# An install into a DESTDIR (cpack's staging folder, a packager's root) puts
# nothing on this machine and notes nothing. CMake's own install_manifest.txt
# cannot serve: cpack rewrites it with the package's paths (/usr/games/quindo)
# each time it builds a package.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
endif()
set(folders_note "${QUINDO_BINARY_DIR}/install_folders.txt")
set(files_note "${QUINDO_BINARY_DIR}/install_files.txt")

if(QUINDO_NOTES_STEP STREQUAL "before")
    # The folders the install writes into are the destinations in the install
    # scripts CMake generated, the top one and those it includes.
    set(pending "${QUINDO_BINARY_DIR}/cmake_install.cmake")
    set(destinations)
    while(pending)
        list(POP_FRONT pending script)
        file(STRINGS "${script}" lines REGEX "DESTINATION \"|include\\(\"[^\"]*cmake_install\\.cmake\"\\)")
        foreach(line IN LISTS lines)
            if(line MATCHES "include\\(\"([^\"]*cmake_install\\.cmake)\"\\)")
                list(APPEND pending "${CMAKE_MATCH_1}")
            elseif(line MATCHES "DESTINATION \"([^\"]*)\"")
                string(REPLACE "\${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_PREFIX}" destination "${CMAKE_MATCH_1}")
                list(APPEND destinations "${destination}")
            endif()
        endforeach()
    endwhile()

    # Each destination and those of its parents that do not exist yet are the
    # folders this install makes. Folders an earlier install from this build
    # made, and that are still there, stay noted: installing twice makes
    # nothing the second time, yet both installs come from this build.
    set(made)
    if(EXISTS "${folders_note}")
        file(STRINGS "${folders_note}" earlier)
        foreach(folder IN LISTS earlier)
            if(IS_DIRECTORY "${folder}")
                list(APPEND made "${folder}")
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES destinations)
    foreach(folder IN LISTS destinations)
        cmake_path(NORMAL_PATH folder)
        string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
        while(NOT EXISTS "${folder}")
            list(APPEND made "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES made)
    list(JOIN made "\n" content)
    file(WRITE "${folders_note}" "${content}\n")
elseif(QUINDO_NOTES_STEP STREQUAL "after")
    # Every file installed so far, this install's and an earlier one's.
    set(files ${CMAKE_INSTALL_MANIFEST_FILES})
    if(EXISTS "${files_note}")
        file(STRINGS "${files_note}" earlier)
        foreach(file IN LISTS earlier)
            if(EXISTS "${file}" OR IS_SYMLINK "${file}")
                list(APPEND files "${file}")
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES files)
    list(JOIN files "\n" content)
    file(WRITE "${files_note}" "${content}\n")
else()
    message(FATAL_ERROR "install_notes.cmake: QUINDO_NOTES_STEP is neither before nor after")
endif()
