# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The rule of the house: shell -> apps -> platform. Platform includes nothing of apps or shell;
# an app includes platform and itself, nothing of shell or of another app. Run by the build
# before each part is compiled:
#   cmake -DPART=apps/calculator -DROOT=<source dir> -P CheckIncludes.cmake
if(PART STREQUAL "platform")
    set(allowed "platform/")
    set(rule "platform includes nothing of apps/ or shell/")
elseif(PART MATCHES "^apps/")
    set(allowed "platform/" "${PART}/")
    set(rule "an app includes platform/ and itself only, nothing of shell/ or of another app")
elseif(PART STREQUAL "shell")
    set(allowed "platform/" "apps/" "shell/")
    set(rule "shell includes apps/ and platform/")
else()
    message(FATAL_ERROR "CheckIncludes: unknown part ${PART}")
endif()

file(GLOB_RECURSE sources "${ROOT}/${PART}/*.h" "${ROOT}/${PART}/*.cpp")
set(broken "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
        # Only the project's own parts are ruled; a header beside the file is its own.
        if(NOT header MATCHES "^(platform|apps|shell)/")
            continue()
        endif()
        set(ok FALSE)
        foreach(prefix IN LISTS allowed)
            string(FIND "${header}" "${prefix}" at)
            if(at EQUAL 0)
                set(ok TRUE)
            endif()
        endforeach()
        if(NOT ok)
            file(RELATIVE_PATH where "${ROOT}" "${source}")
            string(APPEND broken "\n  ${where} includes \"${header}\"")
        endif()
    endforeach()
endforeach()
if(broken)
    message(FATAL_ERROR "Include rule broken: ${rule}.${broken}\n"
        "The parts depend shell -> apps -> platform only (docs/architecture.md).")
endif()
