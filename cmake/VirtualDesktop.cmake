# The tools of a virtual desktop, on which tests show the real window as on a
# real screen and drive it as a person does: Xvfb and Openbox, started by
# scripts/virtual-desktop (which watches Openbox come with xprop), and
# xdotool, which finds the window and gives it keys and clicks.
#
# Sets VANTRELO_VIRTUAL_DESKTOP_FOUND, and where it is false,
# VANTRELO_VIRTUAL_DESKTOP_MISSING to what a test skipped for it needs:
# the tools that are missing, and where they come from.
include_guard(GLOBAL)

set(vantrelo_missing_tools "")
foreach(tool IN ITEMS Xvfb openbox xprop xdotool)
  string(TOUPPER ${tool} vantrelo_tool_variable)
  find_program(${vantrelo_tool_variable} ${tool})
  if(NOT ${vantrelo_tool_variable})
    list(APPEND vantrelo_missing_tools ${tool})
  endif()
endforeach()

if(vantrelo_missing_tools)
  set(VANTRELO_VIRTUAL_DESKTOP_FOUND FALSE)
  # "Xvfb", "Xvfb and xprop", "Xvfb, xprop and xdotool"
  list(POP_BACK vantrelo_missing_tools vantrelo_last_tool)
  list(JOIN vantrelo_missing_tools ", " vantrelo_missing_tools)
  if(vantrelo_missing_tools)
    string(APPEND vantrelo_missing_tools " and ")
  endif()
  string(CONCAT VANTRELO_VIRTUAL_DESKTOP_MISSING "needs ${vantrelo_missing_tools}${vantrelo_last_tool} "
                "for a virtual desktop (scripts/setup test)")
else()
  set(VANTRELO_VIRTUAL_DESKTOP_FOUND TRUE)
  set(VANTRELO_VIRTUAL_DESKTOP_MISSING "")
endif()
unset(vantrelo_missing_tools)
unset(vantrelo_last_tool)
unset(vantrelo_tool_variable)
