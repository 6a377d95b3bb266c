"""The application as a screen reader sees it: its accessibility tree over AT-SPI.

Every query walks the live tree (the library's cache is switched off for the
application), so a poll always sees what the program shows now. Objects that
vanish while a walk is under way are skipped: the screens change under us.
"""

import re
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

Atspi.init()


class StepFailure(Exception):
    """A step's expectation was not met; the message says what was awaited."""


# Roles by the names AT-SPI gives them, so that a journey reads as a screen
# reader announces the controls.
ROLE = {
    "button": Atspi.Role.PUSH_BUTTON,
    "toggle": Atspi.Role.TOGGLE_BUTTON,
    "check": Atspi.Role.CHECK_BOX,
    "radio": Atspi.Role.RADIO_BUTTON,
    "label": Atspi.Role.LABEL,
    "text": Atspi.Role.TEXT,
    "entry": Atspi.Role.ENTRY,
    "list": Atspi.Role.LIST,
    "list item": Atspi.Role.LIST_ITEM,
    "menu": Atspi.Role.POPUP_MENU,
    "menu item": Atspi.Role.MENU_ITEM,
    "dialog": Atspi.Role.DIALOG,
    "combo": Atspi.Role.COMBO_BOX,
    "slider": Atspi.Role.SLIDER,
    "progress": Atspi.Role.PROGRESS_BAR,
    "page tab": Atspi.Role.PAGE_TAB,
    "frame": Atspi.Role.FRAME,
    "heading": Atspi.Role.HEADING,
    "panel": Atspi.Role.PANEL,
    "tool bar": Atspi.Role.TOOL_BAR,
    "grouping": Atspi.Role.GROUPING,
    "switch": Atspi.Role.TOGGLE_BUTTON,
    "alert": Atspi.Role.ALERT,
}

_STATE_WORDS = [
    (Atspi.StateType.FOCUSED, "focused"),
    (Atspi.StateType.CHECKED, "checked"),
    (Atspi.StateType.SELECTED, "selected"),
    (Atspi.StateType.PRESSED, "pressed"),
    (Atspi.StateType.EXPANDED, "expanded"),
    (Atspi.StateType.MODAL, "modal"),
]


def role_of(node):
    try:
        return node.get_role()
    except GLib.Error:
        return None


def name_of(node):
    try:
        return node.get_name() or ""
    except GLib.Error:
        return ""


def description_of(node):
    try:
        return node.get_description() or ""
    except GLib.Error:
        return ""


def states_of(node):
    try:
        return node.get_state_set()
    except GLib.Error:
        return None


def has_state(node, state):
    states = states_of(node)
    return states is not None and states.contains(state)


def is_showing(node):
    states = states_of(node)
    return states is not None and states.contains(Atspi.StateType.SHOWING) \
        and states.contains(Atspi.StateType.VISIBLE)


def is_enabled(node):
    return has_state(node, Atspi.StateType.ENABLED) or has_state(node, Atspi.StateType.SENSITIVE)


def is_focused(node):
    return has_state(node, Atspi.StateType.FOCUSED)


def is_checked(node):
    return has_state(node, Atspi.StateType.CHECKED) or has_state(node, Atspi.StateType.PRESSED)


def children(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return []
    found = []
    for index in range(count):
        try:
            child = node.get_child_at_index(index)
        except GLib.Error:
            continue
        if child is not None:
            found.append(child)
    return found


def text_of(node):
    """The node's own text: its Text interface when it has one, else its name."""
    try:
        text = node.get_text_iface()
        if text is not None:
            count = text.get_character_count()
            if count > 0:
                return text.get_text(0, count)
    except (GLib.Error, AttributeError):
        pass
    return name_of(node)


def value_of(node):
    try:
        value = node.get_value_iface()
        return None if value is None else value.get_current_value()
    except (GLib.Error, AttributeError):
        return None


def extents_of(node):
    """(x, y, width, height) on the screen, or None."""
    try:
        component = node.get_component_iface()
        if component is None:
            return None
        box = component.get_extents(Atspi.CoordType.SCREEN)
        return (box.x, box.y, box.width, box.height)
    except (GLib.Error, AttributeError):
        return None


def walk(root, showing_only=True, max_depth=40):
    """The nodes under root in reading order (depth first), root included.
    Hidden subtrees are skipped when showing_only is set."""
    stack = [(root, 0)]
    while stack:
        node, depth = stack.pop()
        if showing_only and depth > 0 and not is_showing(node):
            continue
        yield node, depth
        if depth < max_depth:
            stack.extend((child, depth + 1) for child in reversed(children(node)))


def _matches(node, role, name, name_re, pred):
    if role is not None:
        wanted = ROLE[role] if isinstance(role, str) else role
        if role_of(node) != wanted:
            return False
    if name is not None and name_of(node) != name:
        return False
    if name_re is not None and not re.search(name_re, name_of(node)):
        return False
    return pred is None or pred(node)


def find_all(root, role=None, name=None, name_re=None, pred=None, showing_only=True):
    return [node for node, _ in walk(root, showing_only)
            if _matches(node, role, name, name_re, pred)]


def find(root, role=None, name=None, name_re=None, pred=None, showing_only=True):
    for node, _ in walk(root, showing_only):
        if _matches(node, role, name, name_re, pred):
            return node
    return None


def ancestors(node):
    found = []
    try:
        parent = node.get_parent()
        while parent is not None and role_of(parent) != Atspi.Role.APPLICATION:
            found.append(parent)
            parent = parent.get_parent()
    except GLib.Error:
        pass
    return found


def describe(node):
    """One line as a screen reader would announce the node."""
    role = role_of(node)
    role_name = node.get_role_name() if role is not None else "?"
    words = [role_name]
    name = name_of(node)
    if name:
        words.append(repr(name))
    text = text_of(node)
    if text and text != name:
        words.append("text " + repr(text[:200]))
    description = description_of(node)
    if description and description != name:
        words.append("description " + repr(description))
    value = value_of(node)
    if value is not None:
        words.append(f"value {value:g}")
    states = states_of(node)
    if states is not None:
        marks = [word for state, word in _STATE_WORDS if states.contains(state)]
        if role in (Atspi.Role.PUSH_BUTTON, Atspi.Role.MENU_ITEM, Atspi.Role.LIST_ITEM,
                    Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
                    Atspi.Role.COMBO_BOX, Atspi.Role.ENTRY, Atspi.Role.TEXT) \
                and not (states.contains(Atspi.StateType.ENABLED)
                         or states.contains(Atspi.StateType.SENSITIVE)):
            marks.append("unavailable")
        if marks:
            words.append("[" + ", ".join(marks) + "]")
    return " ".join(words)


def dump(root, showing_only=True, max_depth=40):
    """The tree under root as indented text, one node a line."""
    return "\n".join("  " * depth + describe(node)
                     for node, depth in walk(root, showing_only, max_depth))


def spoken(root):
    """What a screen reader reading the whole screen would say: the names and
    texts of the nodes in reading order, each once."""
    lines = []
    for node, _ in walk(root):
        role = role_of(node)
        if role in (Atspi.Role.FILLER, Atspi.Role.PANEL, Atspi.Role.LAYERED_PANE,
                    Atspi.Role.SCROLL_PANE, Atspi.Role.APPLICATION):
            if not name_of(node):
                continue
        words = describe(node)
        if not lines or lines[-1] != words:
            lines.append(words)
    return "\n".join(lines)


def application(pid, timeout=60):
    """The application object of the process, once it has shown a window."""
    deadline = time.monotonic() + timeout
    while True:
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == pid and app.get_child_count() > 0:
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            except GLib.Error:
                continue
        if time.monotonic() > deadline:
            raise StepFailure(f"no window of process {pid} appeared on the accessibility bus")
        time.sleep(0.2)


def windows(app):
    return [child for child in children(app)
            if role_of(child) in (Atspi.Role.FRAME, Atspi.Role.WINDOW, Atspi.Role.DIALOG)]


def do_action(node, *names):
    """Runs the node's first action among names (matched without case)."""
    try:
        action = node.get_action_iface()
    except (GLib.Error, AttributeError):
        action = None
    if action is None:
        raise StepFailure(f"{describe(node)} offers no action")
    offered = [action.get_action_name(i) for i in range(action.get_n_actions())]
    for wanted in names:
        for index, offered_name in enumerate(offered):
            if offered_name.lower() == wanted.lower():
                action.do_action(index)
                return
    raise StepFailure(f"{describe(node)} offers {offered}, none of {list(names)}")


def press(node):
    do_action(node, "Press", "Toggle", "SetFocus")


def grab_focus(node):
    component = node.get_component_iface()
    if component is None or not component.grab_focus():
        raise StepFailure(f"{describe(node)} cannot take the keyboard focus")


def focused(root):
    """The control that has the keyboard: Qt marks the focus scopes around it
    focused too, so it is the deepest focused node."""
    found = None
    stack = [root]
    while stack:
        node = stack.pop()
        states = states_of(node)
        if states is None or node is not root and not (states.contains(Atspi.StateType.SHOWING)
                                                       and states.contains(Atspi.StateType.VISIBLE)):
            continue
        if states.contains(Atspi.StateType.FOCUSED):
            found = node
        # What a control holds (a button's labels, a line's texts) never has
        # the keyboard itself: a walk of every line would make each Tab slow.
        if role_of(node) not in _CONTROLS:
            stack.extend(reversed(children(node)))
    return found


_CONTROLS = {Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
             Atspi.Role.RADIO_BUTTON, Atspi.Role.MENU_ITEM, Atspi.Role.LABEL, Atspi.Role.HEADING,
             Atspi.Role.PROGRESS_BAR, Atspi.Role.SCROLL_BAR, Atspi.Role.SLIDER}

