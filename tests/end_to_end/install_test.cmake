# Installs the build BUILD into PREFIX and checks EXAMPLE with the installed command.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PREFIX}/bin/kalvo check ${EXAMPLE} COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${PREFIX}/include/kalvo/sdk/plugin/entry_points.h)
    message(FATAL_ERROR "The headers of the sdk were not installed.")
endif()
