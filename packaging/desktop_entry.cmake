# Writes the desktop entry of the program installed under PROJECT1_PREFIX into the file
# PROJECT1_ENTRY. Included by the install code with both set, or run on its own:
#   cmake -DPROJECT1_PREFIX=/usr -DPROJECT1_ENTRY=project1.desktop -P desktop_entry.cmake
# The entry starts the launcher link PROJECT1_PREFIX/bin/Project1 by its full path.

# The Exec value of a desktop entry that starts the program at the given absolute path.
#
# The path is one argument in double quotes, where the quote, the backquote, the dollar sign and
# the backslash each take a backslash; a percent sign is doubled so that it starts no field
# code; then the escapes of every string value of the entry apply on top (the backslash once
# more, and the control characters by name). A backslash in the path thus becomes four in the
# file, and a dollar sign becomes \\$.
#
# GLib looks the program up before it turns %% back into %, so a path with a percent sign
# would never be found there: such a path is handed to /bin/sh as an argument instead, and the
# shell passes the entry's file on to it.
function(project1_desktop_exec out path)
  set(value "${path}")
  string(REPLACE [[\]] [[\\]] value "${value}")
  string(REPLACE [["]] [[\"]] value "${value}")
  string(REPLACE [[`]] [[\`]] value "${value}")
  string(REPLACE [[$]] [[\$]] value "${value}")
  string(REPLACE [[%]] [[%%]] value "${value}")
  string(REPLACE [[\]] [[\\]] value "${value}")
  string(REPLACE "\n" [[\n]] value "${value}")
  string(REPLACE "\t" [[\t]] value "${value}")
  string(REPLACE "\r" [[\r]] value "${value}")
  set(exec "\"${value}\"")
  if(path MATCHES "%")
    string(PREPEND exec [[/bin/sh -c "exec \\"\\$0\\" \\"\\$@\\"" ]])
  endif()
  set(${out} "${exec}" PARENT_SCOPE)
endfunction()

project1_desktop_exec(PROJECT1_EXEC "${PROJECT1_PREFIX}/bin/Project1")
configure_file("${CMAKE_CURRENT_LIST_DIR}/project1.desktop.in" "${PROJECT1_ENTRY}" @ONLY)
