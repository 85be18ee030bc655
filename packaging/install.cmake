# Installation, the generated completion and manual pages, and the Debian
# packages (CPack): zt-cli is the product alone, zt-cli-sim the simulator
# and zt_vhost.

# zt_grammar writes the completion's word tables and the manual's command
# words from the command tables. It runs nothing, so the real OS layer only
# satisfies the link.
add_executable(zt_grammar ${CMAKE_SOURCE_DIR}/packaging/zt_grammar.cc
  $<TARGET_OBJECTS:zt_core> $<TARGET_OBJECTS:zt_os_linux>)

set(zt_generated ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${zt_generated})

# Bash completion: the word tables, then the function that walks them.
set(zt_completion ${zt_generated}/zt_cli)
add_custom_command(OUTPUT ${zt_completion}
  COMMAND sh -c "\"$1\" bash > \"$2.tmp\" && cat \"$3\" >> \"$2.tmp\" && mv \"$2.tmp\" \"$2\""
          sh $<TARGET_FILE:zt_grammar> ${zt_completion}
          ${CMAKE_SOURCE_DIR}/packaging/zt_cli_completion.bash
  DEPENDS zt_grammar ${CMAKE_SOURCE_DIR}/packaging/zt_cli_completion.bash
  VERBATIM)

# Manual pages from scdoc sources; zt_cli(8) gets its command words section
# from zt_grammar in place of the line "%COMMAND WORDS%". Installed gzipped.
# Without scdoc the programs still build and install, without manual pages.
find_program(SCDOC scdoc)
set(zt_manuals)
if(SCDOC)
  foreach(page zt_cli.8 zt_cli_sim.1 zt_vhost.1)
    set(source ${CMAKE_SOURCE_DIR}/docs/${page}.scd)
    set(out ${zt_generated}/${page})
    add_custom_command(OUTPUT ${out} ${out}.gz
      COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/make_manual.sh
              $<TARGET_FILE:zt_grammar> ${SCDOC} ${source} ${out}
      DEPENDS zt_grammar ${source} ${CMAKE_SOURCE_DIR}/packaging/make_manual.sh
      VERBATIM)
    list(APPEND zt_manuals ${out} ${out}.gz)
  endforeach()
else()
  message(STATUS "scdoc not found: no manual pages")
endif()

# The Debian changelog, gzipped as policy wants it.
set(zt_changelog ${zt_generated}/changelog.Debian.gz)
add_custom_command(OUTPUT ${zt_changelog}
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/packaging/changelog ${zt_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)

add_custom_target(zt_install_files ALL DEPENDS ${zt_completion} ${zt_manuals} ${zt_changelog})

install(TARGETS zt_cli RUNTIME DESTINATION ${CMAKE_INSTALL_SBINDIR} COMPONENT product)
install(TARGETS zt_cli_sim zt_vhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT simulator)
if(SCDOC)
  install(FILES ${zt_generated}/zt_cli.8.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man8 COMPONENT product)
  install(FILES ${zt_generated}/zt_cli_sim.1.gz ${zt_generated}/zt_vhost.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT simulator)
endif()
set(zt_completions ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${zt_completion} DESTINATION ${zt_completions} COMPONENT product)
# bash-completion loads a completion by the command's name.
install(FILES ${zt_completion} DESTINATION ${zt_completions} RENAME zt_cli_sim COMPONENT simulator)
# The metrics collector for the node exporter's textfile directory: a
# service, the timer that runs it every minute, and the script that writes
# the file atomically. Installed disabled; "systemctl enable --now
# zt-cli-metrics.timer" starts it.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/systemd/zt-cli-metrics
  DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/zt-cli COMPONENT product)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/systemd/zt-cli-metrics.service
  ${CMAKE_SOURCE_DIR}/packaging/systemd/zt-cli-metrics.timer
  DESTINATION lib/systemd/system COMPONENT product)
foreach(component_package product:zt-cli simulator:zt-cli-sim)
  string(REPLACE ":" ";" pair ${component_package})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${zt_changelog} ${CMAKE_SOURCE_DIR}/packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  # Both programs print messages a lintian spelling check takes for typos.
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${package} COMPONENT ${component})
endforeach()
# The README and the schema of --json's documents, for the administrator.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/json-schema.json
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zt-cli COMPONENT product)

# The operation log grows with every change; logrotate keeps it in bounds.
# In the package only (an install below another prefix leaves /etc alone).
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zt-cli.logrotate DESTINATION /etc/logrotate.d
  RENAME zt-cli COMPONENT product EXCLUDE_FROM_ALL)
file(WRITE ${zt_generated}/conffiles "/etc/logrotate.d/zt-cli\n")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zt-cli)
set(CPACK_PACKAGE_VENDOR "zt_cli developers")
set(CPACK_PACKAGE_CONTACT "zt_cli developers <zt-cli@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL product simulator)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PRODUCT_PACKAGE_NAME zt-cli)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_NAME zt-cli-sim)
# Line editing loads libedit when it is there.
set(CPACK_DEBIAN_PRODUCT_PACKAGE_RECOMMENDS libedit2)
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_RECOMMENDS libedit2)
# zt_cli_sim's manual points to zt_cli(8) for the commands.
set(CPACK_DEBIAN_SIMULATOR_PACKAGE_SUGGESTS zt-cli)
set(CPACK_DEBIAN_PRODUCT_PACKAGE_CONTROL_EXTRA ${zt_generated}/conffiles)
set(CPACK_COMPONENT_PRODUCT_DESCRIPTION
  "RAID controller management from the command line\nzt_cli reports and configures the RAID controllers of its family: controllers,\nunits, drive ports, phys, battery units and enclosures. It runs one command,\na file of commands or an interactive shell.")
set(CPACK_COMPONENT_SIMULATOR_DESCRIPTION
  "RAID controller management on a virtual host\nzt_cli_sim is zt_cli linked with a virtual host that stands in for the\nkernel drivers and the controller firmware, with its state in a JSON system\nfile. zt_vhost makes such files from presets and injects faults, for tests\nand training without hardware.")
include(CPack)
