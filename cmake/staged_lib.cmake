# The programs expect their data tree beside them. Generated fonts and tiles are built into it too.
set(DUSKMOOR_STAGED_LIB ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/lib)

foreach(folder apex bone data edit file help info pref save user xtra xtra/font xtra/graf)
    file(MAKE_DIRECTORY ${DUSKMOOR_STAGED_LIB}/${folder})
endforeach()

file(GLOB_RECURSE lib_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/lib ${PROJECT_SOURCE_DIR}/lib/*)
set(staged_files)
foreach(name IN LISTS lib_sources)
    add_custom_command(
        OUTPUT ${DUSKMOOR_STAGED_LIB}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/lib/${name} ${DUSKMOOR_STAGED_LIB}/${name}
        DEPENDS ${PROJECT_SOURCE_DIR}/lib/${name}
        COMMENT "Staging lib/${name}"
        VERBATIM)
    list(APPEND staged_files ${DUSKMOOR_STAGED_LIB}/${name})
endforeach()
add_custom_target(staged_lib ALL DEPENDS ${staged_files})
