# Each library is a set of source folders; the pure core's folders are named once
# here, for the main build and the fuzz build alike. The base is what the rest of the
# core stands on (text, JSON, files and their writers, the catalog), and all that the
# threads' tests need.
set(DRAVELO_REPO ${CMAKE_CURRENT_LIST_DIR}/..)
set(DRAVELO_BASE_FOLDERS text json files data)
set(DRAVELO_CORE_FOLDERS labels settings notes practice phrases instance app scale)

function(dravelo_sources out)
    set(globs)
    foreach(folder ${ARGN})
        list(APPEND globs ${DRAVELO_REPO}/src/${folder}/*.cpp)
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${globs})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
