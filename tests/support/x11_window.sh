# The program's window on an X desktop with a window manager
# (scripts/virtual-desktop), for the shell tests and scripts that drive the
# real program, sourced by them after polling.sh. The window in question is
# $window, which window_shown sets.

# The visible windows named Vantrelo: the program's window, and any message
# box it has open.
vantrelo_windows() { xdotool search --onlyvisible --name '^Vantrelo$' 2>/dev/null; }

# window_shown: whether a window named Vantrelo is shown; sets $window to it.
window_shown() {
  window=$(vantrelo_windows | head -n 1) || true
  [ -n "$window" ]
}

# window_managed: whether the window manager has taken $window: it offers to
# close it.
window_managed() { xprop -id "$window" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -q _NET_WM_ACTION_CLOSE; }

# window_active: whether $window is the active window.
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }

# shown_managed_active: waits for the window to be shown and taken by the
# window manager, makes it the active window and waits for that, failing
# with the step that did not come.
shown_managed_active() {
  within "no window named Vantrelo" window_shown
  within "the window manager did not take the window" window_managed
  xdotool windowactivate "$window" >/dev/null 2>&1 || xdotool windowfocus "$window" >/dev/null 2>&1 || true
  within "the window did not become active" window_active
}
