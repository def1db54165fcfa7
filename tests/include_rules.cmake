# Includes point one way: the kinds to what they share, that to the platform. Only the desktop and the host see Qt,
# and only the platform's data access sees libpq.
# The desktop knows of the platform only its runtime, and the host none of the module's own headers.
#
#   cmake -DSOURCES=src -P include_rules.cmake

# A folder, and the folders that its files may include from. The first that begins a file's path holds for it.
set(rules
    "desktop/=desktop/|platform/runtime/"
    "host/=host/|desktop/|platform/"
    "platform/runtime/=platform/runtime/"
    "platform/=platform/"
    "common/=common/|pickers/|windows/|platform/"
    "pickers/=common/|pickers/|windows/|platform/"
    "windows/=common/|pickers/|windows/|platform/"
    "documents/=documents/|common/|pickers/|windows/|platform/")
# Elsewhere, in the module and its kinds, no header of the desktop or of the host.
set(forbiddenToTheModule "desktop/|host/")

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
set(faults "")
foreach(file IN LISTS files)
    set(allowed "")
    foreach(rule IN LISTS rules)
        string(REPLACE "=" ";" rule ${rule})
        list(GET rule 0 folder)
        if(file MATCHES "^${folder}")
            list(GET rule 1 allowed)
            break()
        endif()
    endforeach()

    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include")
    foreach(include IN LISTS includes)
        if(include MATCHES "^#include \"([^\"]+)\"")
            set(included ${CMAKE_MATCH_1})
            if((allowed AND NOT included MATCHES "^(${allowed})")
               OR (NOT allowed AND included MATCHES "^(${forbiddenToTheModule})"))
                string(APPEND faults "\n  ${file} includes ${included}")
            endif()
        elseif(include MATCHES "^#include <(Q[A-Za-z]*)>")
            set(included ${CMAKE_MATCH_1})
            if(NOT file MATCHES "^(desktop|host)/")
                string(APPEND faults "\n  ${file} includes Qt's ${included}")
            endif()
        elseif(include MATCHES "^#include <libpq" AND NOT file MATCHES "^platform/data/")
            string(APPEND faults "\n  ${file} includes libpq")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "These includes point the wrong way:${faults}")
endif()
