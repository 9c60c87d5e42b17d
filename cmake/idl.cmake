# Compiles interface definitions with widl.
find_program(WIDL i686-w64-mingw32-widl REQUIRED)
set(GENERATED_FOLDER ${PROJECT_BINARY_DIR}/generated)

# add_idl(<name> [IMPORTS <name>...] [INCLUDES <file>...])
# From resources/<name>.idl: the header <name>.h, the type library <name>.tlb for a resource script to
# embed, and the library <name>_ids that defines the GUIDs and lets its users find the other two.
function(add_idl name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "IMPORTS;INCLUDES")
    set(idl ${PROJECT_SOURCE_DIR}/resources/${name}.idl)
    set(stem ${GENERATED_FOLDER}/${name})
    list(TRANSFORM arg_IMPORTS REPLACE ".+" "${GENERATED_FOLDER}/\\0.tlb" OUTPUT_VARIABLE imported_libraries)
    list(TRANSFORM arg_IMPORTS APPEND _ids OUTPUT_VARIABLE imported_targets)

    # Wine's folders hold the standard definitions and the standard type library; only widl may see them.
    set(widl ${WIDL} --win32 -I${PROJECT_SOURCE_DIR} -I${PROJECT_SOURCE_DIR}/resources -I/usr/include/wine/wine/windows
        -L${GENERATED_FOLDER} -L/usr/lib/i386-linux-gnu/wine/i386-windows)
    file(MAKE_DIRECTORY ${GENERATED_FOLDER})
    add_custom_command(OUTPUT ${stem}.h ${stem}.tlb ${stem}_ids.cpp VERBATIM
        COMMAND ${widl} -h -o ${stem}.h ${idl}
        COMMAND ${widl} -t -o ${stem}.tlb ${idl}
        COMMAND ${widl} -u -o ${stem}_ids.cpp ${idl}
        # A type library imports another by the name of the file that will hold it.
        COMMAND ${CMAKE_COMMAND} -E copy ${stem}.tlb ${stem}.dll
        DEPENDS ${idl} ${arg_INCLUDES} ${imported_libraries} ${imported_targets})

    add_library(${name}_ids STATIC ${stem}_ids.cpp)
    target_include_directories(${name}_ids SYSTEM PUBLIC ${GENERATED_FOLDER})
    target_link_libraries(${name}_ids PUBLIC ${imported_targets})
endfunction()

# embed_type_library(<dll> <resource script>)
# Adds the script that embeds the DLL's type library and its registrar scripts.
function(embed_type_library dll script)
    set(script ${PROJECT_SOURCE_DIR}/resources/${script})
    file(GLOB registrar_scripts ${PROJECT_SOURCE_DIR}/resources/*.rgs)
    target_sources(${dll} PRIVATE ${script})
    target_link_libraries(${dll} PRIVATE ${dll}_ids)
    set_property(SOURCE ${script} PROPERTY OBJECT_DEPENDS ${GENERATED_FOLDER}/${dll}.tlb ${registrar_scripts})
endfunction()
