# The Debian package: cpack -G DEB (make package) writes
# dialpaper_VERSION_ARCH.deb, its dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dialpaper)
set(CPACK_PACKAGE_VENDOR "The DialPaper developers")
set(CPACK_PACKAGE_CONTACT "DialPaper developers <developers@dialpaper.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "electronic magazine of 1992 for the PC text screen, with its reader")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "DialPaper holds one complete issue of an electronic magazine of the\n\
bulletin-board scene (Volume 2, Number 6, June 1992) and the reader that\n\
presents it in a terminal: an animated title, a cover page that is the\n\
main menu, ten departments of articles read a screen at a time, two ANSI\n\
picture galleries, notices, help boxes and saving an article to a file.\n\
Every screen is code page 437 with ANSI.SYS colours, shown cell for cell\n\
on an 80x25 terminal, or written as an ANSI stream when redirected.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dialpaper-serve, which serves the reader over SSH, runs the system's sshd,
# and for telnet xinetd; logrotate keeps their logs in bounds.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "openssh-server, xinetd, logrotate")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# prerm stops the reading server before the package goes; postrm, on purge,
# removes its account and state folder. The log's rotation rule is a conffile.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_SOURCE_DIR}/packaging/prerm ${CMAKE_SOURCE_DIR}/packaging/postrm
  ${CMAKE_SOURCE_DIR}/packaging/conffiles)

# What Debian policy asks of every package's documentation folder: the
# copyright file and a compressed changelog.
set(DEB_DOC_DIR ${CMAKE_BINARY_DIR}/debian-doc)
file(MAKE_DIRECTORY ${DEB_DOC_DIR})
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright ${DEB_DOC_DIR}/copyright COPYONLY)
add_custom_command(
  OUTPUT ${DEB_DOC_DIR}/changelog.gz
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${DEB_DOC_DIR}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_command(
  OUTPUT ${DEB_DOC_DIR}/dialpaper.1.gz
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/docs/dialpaper.1 > ${DEB_DOC_DIR}/dialpaper.1.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/dialpaper.1
  VERBATIM)
add_custom_command(
  OUTPUT ${DEB_DOC_DIR}/dialpaper-serve.8.gz
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/docs/dialpaper-serve.8 > ${DEB_DOC_DIR}/dialpaper-serve.8.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/dialpaper-serve.8
  VERBATIM)
add_custom_target(debian_doc ALL
  DEPENDS ${DEB_DOC_DIR}/changelog.gz ${DEB_DOC_DIR}/dialpaper.1.gz ${DEB_DOC_DIR}/dialpaper-serve.8.gz)
include(CPack)
