# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE): the RPM installs the
# program's files and its own (the components "Unspecified" and "rpm"), not Debian's.
if(CPACK_GENERATOR STREQUAL "RPM")
    set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_VERTILADA_RPM_PROJECTS}")
endif()
