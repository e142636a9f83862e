# The Debian package, made by CPack (`cpack -G DEB`) from a build configured for /usr with the
# program in /usr/games, as scripts/package.sh does. Its library dependencies are worked out
# by dpkg-shlibdeps.

# What every Debian package carries beside the game: the copyright file and the changelog,
# compressed as Debian keeps them (no name or time stamp in the gzip header). Both take the
# maker's addresses from above.
set(VO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/veltano-ombrizo)
configure_file(packaging/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${VO_DOC_DIR})
configure_file(packaging/changelog.in changelog @ONLY)
add_custom_command(OUTPUT changelog.Debian.gz
    COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/changelog > changelog.Debian.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
    COMMENT "Compressing the package's changelog")
add_custom_target(package-changelog ALL DEPENDS changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${VO_DOC_DIR})
# The lintian tags that do not apply to a package made outside Debian, each with its reason.
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME veltano-ombrizo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltano-ombrizo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Kelbo)
set(CPACK_PACKAGE_CONTACT "Kelbo <${VO_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience card game with a 40-card Italian-suited deck")
set(CPACK_PACKAGE_DESCRIPTION
    "A patience card game for one player, played with the forty cards of an\n\
Italian-suited deck: coins, swords, cups and batons, ace to seven, jack,\n\
knight and king. Drag the aces onto the four foundations and build each of\n\
them up in suit to the king; on the sixteen piles, a card goes onto the card\n\
of its suit one rank higher. The game keeps lifetime statistics.")
# The whole package lives under /usr whatever prefix the build was configured for: CPack
# installs with that prefix into its staging folder (the desktop entry, written at install
# time, names its launcher by full path).
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_STRIP_FILES ON)

# The Debian revision of the package: the changelog's latest entry is that version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VO_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On a Wayland session Qt runs natively only with its Wayland plugin; Qt's own texts (the
# boxes' buttons) come in the player's language with its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
