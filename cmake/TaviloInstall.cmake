# Where an installed Tavilo keeps its files, and the rule that installs one of its programs.
#
#   <prefix>/lib/tavilo/         the programs, with the picture sets "Gfx" beside them
#   <prefix>/bin/<program>       a relative link to lib/tavilo/<program>
#
# The game finds its picture sets beside its executable, so the programs and "Gfx" stay in one
# folder and bin/ only holds links to them.

include(GNUInstallDirs)

set(TAVILO_INSTALL_PKGDIR "lib/tavilo" CACHE STRING
  "Folder, relative to the prefix, of Tavilo's programs and picture sets")
# The name under which the desktop knows the game: desktop entry, icon and AppStream component.
set(TAVILO_APP_ID "org.example.tavilo" CACHE STRING
  "Reverse-DNS identifier of the desktop entry, icon and AppStream metadata")
set(TAVILO_HOMEPAGE "https://example.org/tavilo" CACHE STRING "Tavilo's home page")
# The AppStream screenshots are the images in the repository's docs/ folder, at this address.
set(TAVILO_REPOSITORY_FILES_URL "https://example.org/tavilo/raw/main" CACHE STRING
  "Address under which the repository's files (docs/*.png) can be downloaded")

# Installs the program TARGET into lib/tavilo and links it from bin/ under its file name.
# Every program meant for players is installed this way, so that it finds "Gfx" beside itself.
function(tavilo_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${TAVILO_INSTALL_PKGDIR})

  get_target_property(name ${target} OUTPUT_NAME)
  if(NOT name)
    set(name ${target})
  endif()
  # The link is made in the build tree now and installed as a link; being relative, it holds
  # in any prefix and under DESTDIR.
  set(linkDir ${CMAKE_BINARY_DIR}/install-links)
  file(MAKE_DIRECTORY ${linkDir})
  file(RELATIVE_PATH target_path /${CMAKE_INSTALL_BINDIR} /${TAVILO_INSTALL_PKGDIR}/${name})
  file(CREATE_LINK ${target_path} ${linkDir}/${name} SYMBOLIC)
  install(FILES ${linkDir}/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
