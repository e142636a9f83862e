# Checks the translations: no .ts file holds an unfinished, obsolete or vanished message, and
# the refresh from the code (lupdate, with the options of `update_translations`) run on copies
# in WORK changes nothing, so every text of the code is translated as it now stands.
#
#   cmake -DLUPDATE=... -DOPTIONS="..." -DSOURCE_LIST=... -DWORK=... -DTS_FILES="a.ts;b.ts"
#         -P check-translations.cmake
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} text)
    foreach(kind unfinished obsolete vanished)
        string(FIND "${text}" "type=\"${kind}\"" at)
        if(NOT at EQUAL -1)
            string(APPEND failures "${name} holds ${kind} messages\n")
        endif()
    endforeach()
    configure_file(${ts} ${WORK}/${name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} ${options} @${SOURCE_LIST} -ts ${WORK}/${name}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        string(APPEND failures "lupdate failed on ${name}\n")
    endif()
    file(READ ${WORK}/${name} refreshed)
    if(NOT refreshed STREQUAL text)
        string(APPEND failures "${name} does not match the code: run the update_translations "
            "target and translate what it brings\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
