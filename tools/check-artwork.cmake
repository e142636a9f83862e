# Runs draw-artwork twice and checks that both runs wrote the same files byte for byte, and
# that these are exactly the pictures committed in assets/. The banners and card indices
# depend on the fonts that scripts/install-deps.sh installs.
#
#   cmake -DDRAW=path/to/draw-artwork -DASSETS=path/to/assets -DWORK=scratch/folder
#         -P check-artwork.cmake
foreach(input DRAW ASSETS WORK)
    if(NOT ${input})
        message(FATAL_ERROR "check-artwork: ${input} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
foreach(run first second)
    execute_process(COMMAND ${DRAW} ${WORK}/${run} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "check-artwork: draw-artwork ${WORK}/${run} failed: ${failed}")
    endif()
endforeach()

# The folders draw-artwork writes to; every file in them is its work.
file(GLOB_RECURSE drawn RELATIVE ${WORK}/first ${WORK}/first/*)
file(GLOB_RECURSE redrawn RELATIVE ${WORK}/second ${WORK}/second/*)
file(GLOB_RECURSE committed RELATIVE ${ASSETS}
    ${ASSETS}/about/* ${ASSETS}/banners/* ${ASSETS}/cards/* ${ASSETS}/icons/*)
list(SORT drawn)
list(SORT redrawn)
list(SORT committed)
list(LENGTH drawn count)
if(count EQUAL 0)
    message(FATAL_ERROR "check-artwork: draw-artwork wrote nothing")
endif()

set(faults "")
if(NOT drawn STREQUAL redrawn)
    list(APPEND faults "the two runs wrote different files")
endif()
if(NOT drawn STREQUAL committed)
    list(APPEND faults "assets/ holds other files than draw-artwork writes")
endif()
foreach(file IN LISTS drawn)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        ${WORK}/first/${file} ${WORK}/second/${file} RESULT_VARIABLE differs)
    if(differs)
        list(APPEND faults "${file} differs between two runs")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        ${WORK}/first/${file} ${ASSETS}/${file} RESULT_VARIABLE differs)
    if(differs)
        list(APPEND faults "${file} differs from assets/${file}")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "check-artwork:\n  ${report}\n"
        "Regenerate assets/ (tools/README.md) with the fonts of scripts/install-deps.sh.")
endif()
message(STATUS "check-artwork: ${count} files, the same on both runs and in assets/")
