# A module's version is the one the build stamps into it: the project's version, four numbers
# (missing ones are 0), kept in an ELF note of the module that Kivo reads from the loaded module.
# The note's source is generated into the build tree.
foreach(part MAJOR MINOR PATCH TWEAK)
  set(KIVO_VERSION_${part} "${PROJECT_VERSION_${part}}")
  if(KIVO_VERSION_${part} STREQUAL "")
    set(KIVO_VERSION_${part} 0)
  endif()
endforeach()
set(KIVO_MODULE_VERSION_SOURCE ${CMAKE_BINARY_DIR}/generated/ModuleVersionNote.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ModuleVersionNote.cpp.in ${KIVO_MODULE_VERSION_SOURCE}
               @ONLY)

# Stamps the project's version into a program, shared library or plug-in that links Core.
function(kivo_stamp_module_version target)
  target_sources(${target} PRIVATE ${KIVO_MODULE_VERSION_SOURCE})
endfunction()
