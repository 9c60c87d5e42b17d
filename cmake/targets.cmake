# The kinds of target that the project is made of.

# add_layer(<name> SOURCES <file>... [USES <target>...])
# A static library, which passes what it uses on to its own users.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC project_options ${arg_USES})
endfunction()

# Where each DLL is meant to load, 4 MiB apart. The linker would pick an address from the name, and picked
# those of USER32 and SHLWAPI for two of them, which Wine loads first: a DLL whose place is taken has to be
# relocated, page by page, at every load. Windows keeps this range free too.
set(DLL_IMAGE_BASES
    QXR14N=0x5A000000 QXRIO14N=0x5A400000 QXRPR14N=0x5A800000 QXRDK14N=0x5AC00000
    QXRDF14N=0x5B000000 QXRasterKrnDlgn=0x5B400000 QXRDE14N=0x5B800000)

# add_dll(<name> SOURCES <file>... [USES <target>...])
# <name>.dll, which exports what <name>.def lists and nothing else. The .def file spells each name with
# its __stdcall suffix, which callers link against; the DLL's own table has the plain names.
function(add_dll name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} SHARED ${name}.def ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE project_options dll_runtime ${arg_USES})
    target_link_options(${name} PRIVATE LINKER:--kill-at)
    list(FILTER DLL_IMAGE_BASES INCLUDE REGEX "^${name}=")
    if(NOT DLL_IMAGE_BASES)
        message(FATAL_ERROR "${name} has no place in DLL_IMAGE_BASES")
    endif()
    string(REPLACE "${name}=" "" base "${DLL_IMAGE_BASES}")
    target_link_options(${name} PRIVATE LINKER:--image-base=${base})
    set_target_properties(${name} PROPERTIES PREFIX "")
    # The linker's own import library would ask the DLL for the suffixed names.
    add_custom_command(TARGET ${name} POST_BUILD VERBATIM
        COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${CMAKE_CURRENT_SOURCE_DIR}/${name}.def
                --output-lib $<TARGET_LINKER_FILE:${name}>)
endfunction()

# add_suite(<name> [WINDOWS] SOURCES <file>... [USES <target>...])
# The GoogleTest program <name>_tests, run as one CTest test since starting a process is slow under Wine.
# WINDOWS marks a suite that opens windows: those share the focus and the mouse, so they take turns.
function(add_suite name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS" "" "SOURCES;USES")
    add_executable(${name}_tests ${arg_SOURCES})
    target_link_libraries(${name}_tests PRIVATE test_main ${arg_USES})
    add_test(NAME ${name} COMMAND wine $<TARGET_FILE:${name}_tests> --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    if(arg_WINDOWS)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display)
    endif()
endfunction()
