# Where an installation puts things (GNUInstallDirs under any prefix), and the same places as
# seen from the program's folder, which is how the program finds them: the tree works wherever
# it is put.
include(GNUInstallDirs)
# The component libraries, their core libraries and the registrar: a folder of their own, off
# the global library path.
set(PELNOR_INSTALL_PRIVATEDIR ${CMAKE_INSTALL_LIBDIR}/pelnor)
# The help document and whatever else the program reads.
set(PELNOR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/pelnor)

file(RELATIVE_PATH PELNOR_PRIVATEDIR_FROM_BINDIR
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/pelnor)
file(RELATIVE_PATH PELNOR_DATADIR_FROM_BINDIR
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/pelnor)

# Everything of the program goes into the component "pelnor", the one the package holds;
# the Qt Designer plugin, a developer's tool, names its own.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME pelnor)
