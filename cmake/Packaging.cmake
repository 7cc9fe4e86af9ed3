# The Debian package of the program and pu-admin, made by CPack from the install rules:
#   cpack -G DEB --config build/CPackConfig.cmake    (scripts/package.sh does it)
# Its dependencies: what dpkg-shlibdeps finds the binaries linked against, and what Qt loads
# at run time, which no linker sees: the platform plugins, the SQL drivers of the servers,
# the SVG icon loader, Qt's own Chinese texts, and the font the program asks for. The ODBC
# drivers of the central servers are recommended: the embedded server needs none.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pu-balance)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvessa Software")
set(CPACK_PACKAGE_CONTACT "Orvessa Software <support@orvessa.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6sql6-sqlite, libqt6sql6-odbc, libqt6svg6, libqt6charts6, qt6-translations-l10n, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "odbc-postgresql, tdsodbc")
# The summary, then the long description; CPack indents every further line by one blank.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "equivalent balance of two-component polyurethane coatings
A desktop calculator for paint formulators: the OH figures of a PU resin and
the NCO figures of a curing agent at several solid contents, the figures of
resin and curing agent blends, and the weight and volume ratio of paint to
curing agent for an equivalent ratio, with printed and PDF reports, in English
and Simplified Chinese. Its calculation server is embedded, or a central SQL
Server or PostgreSQL reached through ODBC. pu-admin looks after the accounts
and the server lines.")
include(CPack)
