#!/usr/bin/python3
"""The screens as a screen reader and a keyboard user meet them, in English and
in Arabic: the tour, the library, the reader with its top bar, quick settings,
section panel, line menu and report dialog, and the settings screen with its
dialogs. Each screen's accessibility tree is kept as text beside its picture
and must read sensibly: every control and panel has a role and a name, no name
is an icon glyph, none is a message key, and in Arabic no name is left in
English. Tab walks only what shows, in order, and Escape closes every dialog
and panel without leaving the screen under it.

Run by ctest under xvfb-run and dbus-run-session; by hand:
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \\
    /usr/bin/python3 tests/e2e/screenreader.py --build build --out /tmp/screenreader
"""

import argparse
import os
import sys
import time
import unicodedata

import a11y
from a11y import Atspi, StepFailure
from journey import Journey

R = Atspi.Role

# What a person operates or a screen reader lands on: each needs a name.
NAMED_ROLES = {
    R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.COMBO_BOX, R.ENTRY,
    R.PASSWORD_TEXT, R.SLIDER, R.SPIN_BUTTON, R.DIAL, R.LIST, R.LIST_ITEM, R.MENU_ITEM,
    R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM, R.PAGE_TAB, R.PAGE_TAB_LIST, R.LINK,
    R.DIALOG, R.TOOL_BAR, R.HEADING, R.PROGRESS_BAR, R.ALERT, R.TABLE, R.TREE,
}
# Texts that are the content itself (a cell of a line, a title) need no name
# beyond their text; an empty one reads as nothing and is left out.
TEXT_ROLES = {R.LABEL, R.STATIC, R.TEXT}
CONTAINER_ROLES = {R.FRAME, R.LAYERED_PANE, R.PAGE_TAB, R.PANEL, R.FILLER}


def is_glyph_only(name):
    """A name that holds no letter or digit of any script: an icon font's
    private-use character, an arrow, a bullet."""
    return bool(name.strip()) and not any(
        unicodedata.category(ch)[0] in "LN" for ch in name if not "\ue000" <= ch <= "\uf8ff")


def has_arabic(text):
    return any("\u0600" <= ch <= "\u06ff" or "\u0750" <= ch <= "\u077f" for ch in text)


class ScreenReaderAudit(Journey):
    def __init__(self, build, out, survey=False):
        super().__init__(build, out, "online")
        # A survey notes every fault and goes on, to see all screens at once.
        self.survey = survey
        self.findings = []
        self.tab_log = []
        en, ar = self.catalogs["en"], self.catalogs["ar"]
        self.keys = set(en._texts)
        # English texts the Arabic catalog translates: heard in an Arabic
        # interface, they were left untranslated.
        self.english_only = {text for key, text in en._texts.items()
                             if ar._texts.get(key, text) != text and len(text) > 1}

    # ---- reading a screen ----------------------------------------------------

    def faults_of(self, root):
        """What a screen reader user would stumble on in the tree under root."""
        faults = []
        heard = {}
        for node, _ in a11y.walk(root):
            role = a11y.role_of(node)
            name = a11y.name_of(node)
            line = a11y.describe(node)
            if role in NAMED_ROLES and not name.strip():
                parts = a11y.children(node)
                # A button or list item that holds its text in labels of its
                # own still reads (a line of the reader is such a button); a
                # panel that opens on its heading (the section panel, which
                # Qt lets take no name) reads as that heading.
                reads = any(a11y.text_of(part).strip() for part in parts) \
                    if role in (R.PUSH_BUTTON, R.LIST_ITEM) else \
                    role == R.DIALOG and (
                        any(a11y.role_of(part) == R.HEADING and a11y.name_of(part) for part in parts[:2])
                        # A drop-down's list, announced by the item under the cursor.
                        or any(a11y.role_of(part) == R.LIST_ITEM for part in parts))
                if not reads:
                    faults.append(f"no name: {line}")
                    continue
            # (A drop-down's list keeps the style's scroll indicator.)
            if role == R.UNKNOWN and not name and not a11y.children(node) \
                    and not self.in_drop_down(node):
                faults.append(f"a node that reads as nothing but 'unknown': {line}")
            if role in NAMED_ROLES | TEXT_ROLES and is_glyph_only(name):
                faults.append(f"an icon glyph for a name: {line}")
            if name in self.keys and name not in self.text._texts.values():
                faults.append(f"a message key for a name: {line}")
            if self.locale == "ar" and name in self.english_only:
                faults.append(f"English in the Arabic interface: {line}")
            # Controls of the same name ("Dark" of the contrast and of the theme,
            # "Move earlier" of every column) are told apart by their groups.
            if role in NAMED_ROLES - {R.HEADING} and name in self.text._texts.values():
                group = next((a11y.name_of(up) for up in a11y.ancestors(node)
                              if a11y.name_of(up) and a11y.role_of(up) != R.FRAME), "")
                heard.setdefault((group, name), []).append(line)
        for (group, name), lines in heard.items():
            if len(lines) > 1:
                faults.append(f"{len(lines)} controls named {name!r} in {group!r}, nothing tells them apart")
        return faults

    @staticmethod
    def in_drop_down(node):
        parent = a11y.ancestors(node)[:1]
        return bool(parent) and any(a11y.role_of(part) == R.LIST_ITEM for part in a11y.children(parent[0]))

    def audit(self, name, root=None):
        """Keeps the screen's tree and picture and records what reads wrong."""
        root = root or self.window()
        self.save_tree(name)
        self.screen.shoot(os.path.join(self.out, f"screen-{name}.png"))
        with open(os.path.join(self.out, f"spoken-{name}.txt"), "w", encoding="utf-8") as file:
            file.write(a11y.spoken(root) + "\n")
        faults = self.faults_of(root)
        if faults:
            self.fault(f"the {name} screen reads wrong:\n  " + "\n  ".join(faults))

    def fault(self, message):
        self.findings.append(message)
        if not self.survey:
            raise StepFailure(message)
        print("?? " + message, flush=True)

    def named(self, message, **query):
        return self.node(repr(self.text[message]), name=self.text[message], **query)

    # ---- the keyboard --------------------------------------------------------

    def tab_round(self, what, limit=80):
        """Tabs until the focus comes back round; every control it lands on
        shows inside the window and has a name. Gives the names in order."""
        window = self.window()
        frame = a11y.extents_of(window)
        visited = []
        first = None
        for _ in range(limit):
            self.key("Tab")
            node = self.wait("the keyboard focus to settle", lambda: a11y.focused(self.window()),
                             timeout=5)
            name = a11y.name_of(node)
            box = a11y.extents_of(node)
            where = f"Tab in {what} reached {a11y.describe(node)}"
            if not a11y.is_showing(node):
                self.fault(where + ", which does not show")
            # The deepest showing node that has the focus is a screen or a
            # panel: the focus went to a control that does not show.
            if a11y.role_of(node) in CONTAINER_ROLES:
                self.fault(where + ": the focus went to a control that does not show")
            if box is None or box[2] <= 0 or box[3] <= 0 or box[0] + box[2] <= frame[0] \
                    or box[1] + box[3] <= frame[1] or box[0] >= frame[0] + frame[2] \
                    or box[1] >= frame[1] + frame[3]:
                self.fault(where + f" at {box}, outside the window {frame}")
            if not name.strip() and not any(a11y.text_of(part).strip() for part in a11y.children(node)):
                self.fault(where + ", which has no name")
            key = (name, box)
            if key == first:
                return visited
            if first is None:
                first = key
            visited.append(name)
            self.tab_log.append(f"{what}: {a11y.describe(node)} at {box}")
        self.fault(f"Tab in {what} never came round to {first} in {limit} presses: {visited}")
        return visited

    def escape_closes(self, what, still_there, **query):
        """Escape closes what shows (found by query) and leaves the screen."""
        self.node(what, **query)
        self.key("Escape")
        self.absent(f"Escape to close {what}", **query)
        still_there()

    def activate(self, wanted):
        """Tabs to a control and presses Space on it."""
        self.focus_by_tab(repr(wanted), lambda node: a11y.name_of(node) == wanted)
        self.key("space")

    def step(self, name, action):
        try:
            super().step(name, action)
        except SystemExit:
            if not self.survey:
                raise
            self.findings.append(f"step {name} failed")
            # Whatever was left open goes, so that the next step starts on a screen.
            for _ in range(3):
                self.key("Escape")
                time.sleep(0.3)

    # ---- the screens ---------------------------------------------------------

    def run(self):
        try:
            self.network.start()
            self.server.start()
            self.step("tour-en", self.tour)
            self.step("home-en", self.home)
            self.step("date-picker-en", self.date_picker)
            self.reader_steps()
            self.step("settings-en", self.settings)
            self.settings_dialog_steps()
            self.step("switch-to-arabic", self.switch_to_arabic)
            self.step("settings-ar", self.settings)
            self.settings_dialog_steps()
            self.step("home-ar", self.home_again)
            self.step("date-picker-ar", self.date_picker)
            self.reader_steps()
        finally:
            self.stop_app()
            self.server.stop()
            self.network.stop()
            with open(os.path.join(self.out, "findings.txt"), "w", encoding="utf-8") as file:
                file.write("\n".join(self.findings) + "\n")
            # The order in which Tab went through each screen.
            with open(os.path.join(self.out, "tab-order.txt"), "w", encoding="utf-8") as file:
                file.write("\n".join(self.tab_log) + "\n")
        print(f"screen reader audit: {self.steps} steps passed")

    def reader_steps(self):
        loc = self.locale
        self.step(f"reader-{loc}", self.reader)
        self.step(f"quick-settings-{loc}", self.quick_settings)
        self.step(f"section-panel-{loc}", self.section_panel)
        self.step(f"line-menu-{loc}", self.line_menu)
        self.step(f"report-dialog-{loc}", self.report_dialog)

    def settings_dialog_steps(self):
        loc = self.locale
        self.step(f"role-appearance-{loc}", self.role_appearance)
        self.step(f"colour-picker-{loc}", self.colour_picker)
        self.step(f"language-columns-{loc}", self.language_columns)
        self.step(f"reset-confirmation-{loc}", self.reset_confirmation)

    def tour(self):
        self.fresh_start()
        self.audit("tour-en")
        self.tab_round("the tour")
        self.skip_tour()

    def home(self):
        self.node("the library heading", role="heading", name=self.text["Library"])
        # The tiles keep their order until the library is next refreshed: a
        # change of language alone does not sort them again.
        self.wait(f"the tiles {self.RELEASED_BOOKS}",
                  lambda: sorted(self.tiles()) == self.RELEASED_BOOKS, timeout=90)
        self.date_header_shows_today()
        self.audit(f"home-{self.locale}")
        names = self.tab_round("the library")
        for wanted in (self.text["SettingsTitle"], self.text["EnterFullScreen"]):
            if wanted not in names:
                self.fault(f"Tab in the library never reached {wanted!r}: {names}")

    def date_picker(self):
        self.activate(self.text["PickDate"])
        dialog = self.named("PickDate", role="dialog")
        self.wait("the selected day to be the one a screen reader hears",
                  lambda: (lambda now: now is not None and a11y.has_state(now, Atspi.StateType.SELECTED))(
                      a11y.focused(self.window())))
        before = a11y.name_of(a11y.focused(self.window()))
        # A day later with the arrow key (the left one in a right-to-left month).
        self.key("Right" if self.locale == "en" else "Left")
        self.wait("the arrow key to move the day heard",
                  lambda: a11y.name_of(a11y.focused(self.window()) or dialog) not in ("", before))
        self.audit(f"date-picker-{self.locale}", dialog)
        self.escape_closes("the date picker", self.library, role="dialog", name=self.text["PickDate"])

    def home_again(self):
        self.back_to_the_library()
        self.home()

    def reader(self):
        self.open_book(self.title("Holy Week"))
        # In a right-to-left interface the columns run from the right.
        wanted = ["en", "cop", "ar"] if self.locale == "en" else ["ar", "cop", "en"]
        self.wait(f"a line with the columns {wanted} from left to right",
                  lambda: self.columns_in_view() == wanted)
        # Every line shown reads its texts: a heading its title, a line the
        # cells of its columns.
        for node, name, cells in self.shown_lines():
            if not name.strip() and not any(cell.strip() for cell in cells):
                raise StepFailure(f"a line that reads nothing: {a11y.describe(node)}")
        self.audit(f"reader-{self.locale}")
        names = self.tab_round("the reader")
        for message in ("Back", "SettingsTitle", "Sections"):
            if self.text[message] not in names:
                self.fault(f"Tab in the reader never reached {self.text[message]!r}: {names}")
        # The hidden quick-settings panel is not in the round.
        for message in ("MoreSettings", "IncreaseFontSize"):
            if self.text[message] in names:
                self.fault(f"Tab reached the hidden quick settings' {self.text[message]!r}")

    def quick_settings(self):
        self.activate(self.text["SettingsTitle"])
        panel = self.named("QuickSettings", role="panel")
        self.named("MoreSettings", role="button", scope=panel)
        self.audit(f"quick-settings-{self.locale}")
        names = self.tab_round("the reader with its quick settings")
        for message in ("MoreSettings", "IncreaseFontSize", "DarkMode"):
            if self.text[message] not in names:
                self.fault(f"Tab never reached the quick settings' {self.text[message]!r}")
        # The chosen contrast is heard as checked, and moves with a choice; the
        # reader is pictured in both contrasts.
        for message in ("LightMode", "DarkMode"):
            button = self.focus_by_tab(repr(self.text[message]), lambda node: a11y.name_of(node) == self.text[message]
                                       and self.text["QuickSettings"] in map(a11y.name_of, a11y.ancestors(node)))
            self.key("space")
            self.wait(f"{self.text[message]!r} to be heard as checked", lambda: a11y.is_checked(button))
            other = "DarkMode" if message == "LightMode" else "LightMode"
            self.wait(f"{self.text[other]!r} to be heard as not checked", lambda: not a11y.is_checked(
                a11y.find(panel, role="button", name=self.text[other])))
            self.screen.shoot(os.path.join(self.out, f"screen-reader-{message}-{self.locale}.png"))
        self.escape_closes("the quick settings", self.top_bar, role="panel",
                           name=self.text["QuickSettings"])

    def section_panel(self):
        self.activate(self.text["Sections"])
        self.nodes("the sections", lambda count: count >= 4, role="list item")
        self.audit(f"section-panel-{self.locale}")
        self.escape_closes("the section panel", self.top_bar, role="list",
                           name=self.text["Sections"])

    def line_menu(self):
        self.key("Menu")
        menu = self.node("the line menu", role="menu")
        self.named("CopyLink", role="menu item", scope=menu)
        self.audit(f"line-menu-{self.locale}")
        self.escape_closes("the line menu", self.top_bar, role="menu")

    def report_dialog(self):
        self.key("Menu")
        report = self.named("ReportProblem", role="menu item")
        self.focus_by_tab("Report a Problem", lambda node: a11y.name_of(node) == a11y.name_of(report))
        self.key("Return")
        dialog = self.named("ReportProblem", role="dialog")
        field = self.named("Description", role="text")
        self.wait("the description to have the keyboard", lambda: a11y.is_focused(field))
        self.audit(f"report-dialog-{self.locale}", dialog)
        self.escape_closes("the report dialog", self.top_bar, role="dialog",
                           name=self.text["ReportProblem"])

    def settings_screen(self):
        return self.node("the settings screen's title", role="heading", name=self.text["SettingsTitle"])

    def settings(self):
        if a11y.find(self.window(), role="heading", name=self.text["SettingsTitle"]) is None:
            self.back_to_the_library()
            self.activate(self.text["SettingsTitle"])
        self.settings_screen()
        self.audit(f"settings-{self.locale}")
        names = self.tab_round("the settings screen", limit=120)
        for message in ("IncreaseFontSize", "DarkMode", "RoleVisibilityAndColors", "AddLanguage",
                        "MainLanguageLabel", "ResetApplication"):
            if self.text[message] not in names:
                self.fault(f"Tab on the settings screen never reached {self.text[message]!r}: {names}")
        # The screen scrolls to the focused control: the lower half as well.
        self.focus_by_tab("Reset Application", lambda node: a11y.name_of(node) == self.text["ResetApplication"])
        self.audit(f"settings-lower-{self.locale}")

    def role_appearance(self):
        self.activate(self.text["RoleVisibilityAndColors"])
        dialog = self.named("RoleVisibilityAndColors", role="dialog")
        self.audit(f"role-appearance-{self.locale}", dialog)
        self.tab_round("the role-appearance dialog")

    def colour_picker(self):
        # The first swatch of the open role-appearance dialog.
        color = self.text["Color"]
        self.focus_by_tab("a role's colour swatch",
                          lambda node: a11y.description_of(node) == color
                          and a11y.role_of(node) == a11y.ROLE["button"])
        self.key("space")
        dialog = self.named("SelectColor", role="dialog")
        self.audit(f"colour-picker-{self.locale}", dialog)
        self.escape_closes("the colour picker",
                           lambda: self.named("RoleVisibilityAndColors", role="dialog"),
                           role="dialog", name=self.text["SelectColor"])
        self.escape_closes("the role-appearance dialog", self.settings_screen, role="dialog",
                           name=self.text["RoleVisibilityAndColors"])

    def language_columns(self):
        combo = self.focus_by_tab("a column's language",
                                  lambda node: a11y.name_of(node) == self.text["ColumnLanguage"])
        self.key("space")
        self.nodes("the languages of the column", lambda count: count >= 5, role="list item")
        self.audit(f"language-columns-{self.locale}")
        self.key("Escape")
        self.wait("Escape to close the list of languages",
                  lambda: len(a11y.find_all(self.window(), role="list item")) == 0)
        self.settings_screen()
        del combo

    def reset_confirmation(self):
        self.activate(self.text["ResetApplication"])
        dialog = self.named("ResetApplication", role="dialog")
        self.named("Cancel", role="button", scope=dialog)
        self.audit(f"reset-confirmation-{self.locale}", dialog)
        self.escape_closes("the reset confirmation", self.settings_screen, role="dialog",
                           name=self.text["ResetApplication"])

    def switch_to_arabic(self):
        chooser = self.focus_by_tab("the main-language chooser",
                                    lambda node: a11y.name_of(node) == self.text["MainLanguageLabel"])
        arabic = "العربية"
        for _ in range(20):
            if a11y.text_of(chooser) == arabic or arabic in [a11y.text_of(n) for n, _ in a11y.walk(chooser)]:
                break
            self.key("Down")
            time.sleep(0.05)
        self.locale = "ar"
        self.settings_screen()
        title = self.settings_screen()
        if not has_arabic(a11y.name_of(title)):
            raise StepFailure(f"the settings title is not in Arabic: {a11y.describe(title)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder (velmora and the fixture server)")
    parser.add_argument("--out", required=True, help="folder for the trees, pictures and logs")
    parser.add_argument("--survey", action="store_true", help="note every fault and go on")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("screenreader: run under xvfb-run and dbus-run-session", file=sys.stderr)
        return 2
    ScreenReaderAudit(os.path.abspath(args.build), os.path.abspath(args.out), args.survey).run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
