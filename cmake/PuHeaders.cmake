# The layers of the program, enforced by the include path: a library's headers are included as
# "<folder>/<Name>.h" (for example "calc/ui/EntryBox.h") through links in the build tree, under
# include/<target>/, and that folder is on the include path of the library and of whoever links
# it, and of nobody else. So a library sees the headers of the libraries it links and no others:
# an include that runs up a layer does not compile.

# Every header of the current folder (a library is one folder) becomes "<prefix>/<Name>.h" for
# the target's users.
function(pu_public_headers target prefix)
  file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  pu_headers(${target} ${prefix} ${headers})
endfunction()

# These headers of the current folder become "<prefix>/<Name>.h" for the target's users.
function(pu_headers target prefix)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root}/${prefix})
  foreach(header IN LISTS ARGN)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${prefix}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
