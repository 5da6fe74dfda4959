# The compile and link options of every target of ours, as interface targets: project1_warnings
# (warning-free with these is the house rule) and, in a sanitizer build, project1_sanitizers.
add_library(project1_warnings INTERFACE)
target_compile_options(project1_warnings INTERFACE -Wall -Wextra)
add_library(project1_sanitizers INTERFACE)
if(PROJECT1_SANITIZE)
  # vptr is left out: its runtime opens a pipe the first time it meets a type, which fails and is
  # reported as a bad vptr in the tests that use up every file descriptor on purpose.
  target_compile_options(project1_sanitizers INTERFACE -fsanitize=address,undefined -fno-sanitize=vptr
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project1_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# Links both to every target that compiles or links code in DIR and the folders below it; called
# once at the end of the top level, when every folder has made its targets, so a new folder or
# target gets them without a line of its own.
function(project1_link_build_options dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE project1_warnings project1_sanitizers)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    project1_link_build_options(${folder})
  endforeach()
endfunction()
