# Builds a part of the program twice over: IMPLEMENTATION, a static library that tests and tools
# link, and MODULE (lib<MODULE>.so beside the executable, as when installed; the per-user
# launcher copies it beside the copy it runs) with ENTRY_SOURCE as its one exported entry point,
# which the program looks up by name (on_demand_library.h) and which gives it the part's
# interface. Both are built with hidden visibility, so the module exports its entry point alone.
function(add_on_demand_module implementation module entry_source)
  set_target_properties(${implementation} PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  add_library(${module} MODULE ${entry_source})
  target_link_libraries(${module} PRIVATE ${implementation})
  set_target_properties(${module} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()
