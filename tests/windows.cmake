# The Windows build's own checks, where a Qt for Windows is cached
# (scripts/windows-qt.sh --cached; the test command never builds one, as
# scripts/windows.sh does once): Hirameki.exe, its window tests and its
# installer built with MinGW (windows_build), then read back and run on Wine,
# each part of scripts/windows-on-wine.sh a test of its own. With the shared
# Qt of Qt's own MinGW kit cached (scripts/windows-qt.sh --shared), the program
# is built and packed with it too, and that installer, whose install step put
# Qt beside the program, is tried on Wine. Without a cached Qt these are left
# out, and this says so once.
if(NOT CMAKE_CROSSCOMPILING AND UNIX)
    set(scripts ${PROJECT_SOURCE_DIR}/scripts)
    execute_process(COMMAND bash ${scripts}/windows-on-wine.sh --list
                    OUTPUT_VARIABLE wine_parts OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" wine_parts "${wine_parts}")
    set(windows_tests)
    foreach(kind static shared)
        if(kind STREQUAL static)
            set(flag "")
            set(name windows)
            set(qt_variable HIRAMEKI_WINDOWS_QT)
            set(parts ${wine_parts})
        else()
            set(flag --shared)
            set(name windows_shared)
            set(qt_variable HIRAMEKI_WINDOWS_QT_SHARED)
            set(parts installer)
        endif()
        execute_process(COMMAND bash ${scripts}/windows-qt.sh ${flag} --cached
                        OUTPUT_VARIABLE qt RESULT_VARIABLE not_cached OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(not_cached)
            continue()
        endif()
        set(build ${PROJECT_BINARY_DIR}/${name})
        # The cached Qt is named for the tests, whose homes are not the user's.
        set(env "HIRAMEKI_WINDOWS_BUILD=${build}" "${qt_variable}=${qt}")
        # Another run of ctest in this build folder at the same time waits:
        # the build while the other's tests use what it built, a test while
        # the other's same test runs (their results, screenshots and Wine
        # prefix are in the Windows build's folder).
        file(MAKE_DIRECTORY ${build})
        add_test(NAME ${name}_build COMMAND flock ${build}/build.lock bash ${scripts}/windows.sh ${flag} --build)
        # Started early: the Wine tests wait for it.
        set_tests_properties(${name}_build PROPERTIES FIXTURES_SETUP ${name}_build TIMEOUT 3600 PROCESSORS 4
                                                      COST 5000)
        set(checks ${name}_build)
        if(kind STREQUAL static)
            add_test(NAME ${name}_exe_resources
                     COMMAND flock -s ${build}/build.lock flock ${build}/resources.lock
                             /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/check_windows_resources.py
                             ${build}/Hirameki.exe ${PROJECT_SOURCE_DIR}/resources ${build}/resources-check)
            list(APPEND checks ${name}_exe_resources)
        endif()
        # What the installer packs is CPack's own install of the build.
        add_test(NAME ${name}_package_imports
                 COMMAND flock -s ${build}/build.lock /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/check_windows_imports.py
                         ${build}/_CPack_Packages/win64/NSIS/hirameki-${PROJECT_VERSION}-win64 bin/Hirameki.exe)
        list(APPEND checks ${name}_package_imports)
        foreach(part ${parts})
            string(REPLACE "-" "_" test ${name}_wine_${part})
            add_test(NAME ${test}
                     COMMAND flock -s ${build}/build.lock flock ${build}/${test}.lock
                             bash ${CMAKE_CURRENT_SOURCE_DIR}/run_under_x.sh --wm
                             bash ${scripts}/windows-on-wine.sh ${part})
            # A Wine prefix of each part's own, as they run side by side.
            set_tests_properties(${test} PROPERTIES TIMEOUT 1800 ENVIRONMENT "WINEPREFIX=${build}/wine-${part}")
            list(APPEND checks ${test})
        endforeach()
        set_property(TEST ${checks} APPEND PROPERTY ENVIRONMENT ${env})
        list(REMOVE_ITEM checks ${name}_build)
        set_tests_properties(${checks} PROPERTIES FIXTURES_REQUIRED ${name}_build)
        # Once every Wine part has ended: no prefix left behind in the build
        # folder (1.3 GB each, and a disk a few runs filled fails the rest).
        add_test(NAME ${name}_wine_prefixes_gone
                 COMMAND sh -c "left=$(find \"$1\" -name system.reg -printf '%h\\n'); [ -z \"$left\" ] || { echo \"Wine prefixes left: $left\"; exit 1; }"
                         sh ${build})
        set_tests_properties(${name}_wine_prefixes_gone PROPERTIES FIXTURES_CLEANUP ${name}_build)
        list(APPEND windows_tests ${name}_build ${checks} ${name}_wine_prefixes_gone)
    endforeach()
    if(windows_tests)
        hirameki_label(windows ${windows_tests})
        hirameki_label(external ${windows_tests})
    else()
        message(STATUS "The Windows build's tests are left out: no cached Windows Qt "
                       "(scripts/windows.sh builds one)")
    endif()
endif()
