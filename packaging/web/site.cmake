# SPDX-FileCopyrightText: 2026 Вертилада contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the browser program's folder together: cmake -DSITE=… -DBUILD=… -DSOURCE=… -DICON=…
# -DLICENCES=… -DQT_LICENCES=… -P site.cmake. The page learns the size of vertilada.wasm for its progress bar.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/licences)
file(COPY ${BUILD}/vertilada.js ${BUILD}/vertilada.wasm ${SOURCE}/loader.js DESTINATION ${SITE})
file(SIZE ${BUILD}/vertilada.wasm size)
file(COPY_FILE ${ICON} ${SITE}/vertilada.png)
file(READ ${SOURCE}/index.html page)
string(REPLACE "@VERTILADA_WASM_SIZE@" "${size}" page "${page}")
file(WRITE ${SITE}/index.html "${page}")
file(COPY ${LICENCES} DESTINATION ${SITE}/licences)
file(RENAME ${SITE}/licences/README.md ${SITE}/licences/pictures.md)
file(COPY ${QT_LICENCES}/ DESTINATION ${SITE}/licences/toolkit)
