#!/usr/bin/python3
"""A user's whole journey through the real window, driven as a person would:
through the accessibility tree (AT-SPI) and real key presses, never through the
program's insides. Each step checks what a person would see and leaves a
picture of the window in the output folder; a failed step names itself and
prints the tree around what it looked for.

Run by ctest under xvfb-run and dbus-run-session; by hand:
  xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \\
    /usr/bin/python3 tests/e2e/journey.py --build build --out /tmp/journey
"""

import argparse
import datetime
import json
import os
import re
import shutil
import sys
import time
import traceback

import a11y
from a11y import StepFailure
from catalog import Catalog, coptic_date, locale_digits
from desktop import CONTACT_ADDRESS, WEB_ADDRESS, Application, FixtureServer, Network, Sandbox, Screen

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class Journey:
    def __init__(self, build, out, scenario):
        self.out = out
        self.scenario = scenario
        os.makedirs(out, exist_ok=True)
        for old in os.listdir(out):
            if old.endswith((".png", ".txt", ".log")):
                os.remove(os.path.join(out, old))
        self.sandbox = Sandbox(os.path.join(out, "sandbox"))
        self.server = FixtureServer(os.path.join(build, "velmora-fixture-server"),
                                    os.path.join(out, "server.log"))
        self.network = Network(self.sandbox, os.path.join(out, "network.log"))
        self.executable = os.path.join(build, "velmora")
        self.app = None
        self.screen = Screen()
        self.catalogs = {locale: Catalog(SOURCE_DIR, locale) for locale in ("en", "ar")}
        self.locale = "en"
        self.steps = 0
        self.scope = None
        self.tree = None

    # What a person reads: the catalog of the interface language.
    @property
    def text(self):
        return self.catalogs[self.locale]

    # ---- running the program -------------------------------------------------

    def start_app(self, *arguments):
        self.app = Application(self.executable, self.sandbox.environment(self.server.endpoint,
                                                                        self.network.address),
                               os.path.join(self.out, "velmora.log"))
        pid = self.app.start(*arguments)
        self.tree = a11y.application(pid)
        self.screen.find_window(pid)
        self.screen.focus()

    def stop_app(self):
        if self.app:
            self.app.stop()
        self.tree = None

    def window(self):
        frames = a11y.windows(self.tree)
        if not frames:
            raise StepFailure("the application shows no window")
        return frames[0]

    # ---- waiting on what the window shows ------------------------------------

    def wait(self, what, condition, timeout=30, scope=None):
        """Polls condition until it gives a true value, which it returns; past
        the deadline the step fails saying what it waited for."""
        self.scope = scope
        deadline = time.monotonic() + timeout
        while True:
            if self.app and not self.app.running():
                raise StepFailure(f"the program ended (exit code {self.app.process.returncode}) "
                                  f"while waiting for {what}")
            try:
                value = condition()
            except a11y.GLib.Error:
                value = None
            if value:
                return value
            if time.monotonic() > deadline:
                raise StepFailure(f"waited {timeout} s for {what}")
            time.sleep(0.15)

    def node(self, what, timeout=30, scope=None, **query):
        """Waits for a showing node matching the query under scope (the window)."""
        return self.wait(what, lambda: a11y.find(scope or self.window(), **query), timeout,
                         scope)

    def nodes(self, what, count_ok, timeout=30, scope=None, **query):
        return self.wait(what, lambda: (lambda found: found if count_ok(len(found)) else None)(
            a11y.find_all(scope or self.window(), **query)), timeout, scope)

    def absent(self, what, timeout=30, scope=None, **query):
        self.wait(what, lambda: a11y.find(scope or self.window(), **query) is None, timeout,
                  scope)

    def press(self, node):
        """Activates a control as a screen-reader user does (its default action)."""
        a11y.press(node)

    def key(self, *keys):
        self.screen.key(*keys)

    def focus_by_tab(self, what, wanted, limit=60, backwards=False):
        """Tabs through the window until the focused node is the wanted one,
        as a keyboard user finds a control; gives the node."""
        node = a11y.focused(self.window())
        for _ in range(limit):
            if node is not None and wanted(node):
                return node
            self.key("shift+Tab" if backwards else "Tab")
            node = self.wait("the keyboard focus to settle",
                             lambda: a11y.focused(self.window()), timeout=5)
        raise StepFailure(f"Tab never reached {what}")

    # ---- steps ---------------------------------------------------------------

    def step(self, name, action):
        self.steps += 1
        label = f"{self.steps:02d}-{name}"
        print(f"== step {label}", flush=True)
        started = time.monotonic()
        try:
            action()
        except Exception as error:  # the step's name and the tree around it
            print(f"!! step {label} failed: {error}", flush=True)
            if not isinstance(error, StepFailure):
                traceback.print_exc()
            self.report_failure(label)
            raise SystemExit(1)
        self.screen.shoot(os.path.join(self.out, label + ".png"))
        print(f"   ok ({time.monotonic() - started:.1f} s)", flush=True)

    def report_failure(self, label):
        try:
            self.screen.shoot(os.path.join(self.out, label + "-failed.png"))
        except Exception:
            pass
        if self.tree is not None:
            try:
                root = self.scope or self.window()
                print("-- the tree around it:")
                print(a11y.dump(root, max_depth=25))
                focus = a11y.focused(self.window())
                print("-- focused:", a11y.describe(focus) if focus else "nothing")
            except Exception as error:
                print("-- the tree could not be read:", error)
        if self.app:
            print("-- the program's last log lines:")
            print(self.app.log_tail())

    def save_tree(self, name):
        """The window as a screen reader reads it, kept beside the pictures."""
        path = os.path.join(self.out, f"tree-{name}.txt")
        with open(path, "w", encoding="utf-8") as file:
            file.write(a11y.dump(self.window()) + "\n")

    # ---- the journey ---------------------------------------------------------

    # The fixture's released books by their titles ("Evening Hymns" is not
    # released), in the order the library sorts them: code unit by code unit,
    # which for these titles is Python's order of code points.
    BOOK_TITLES = {
        "en": ["Morning Praise", "Holy Week", "Divine Liturgy", "Scripture"],
        "ar": ["تسبحة الصباح", "أسبوع الآلام", "القداس الإلهي", "الكتاب"],
    }

    @property
    def RELEASED_BOOKS(self):
        return sorted(self.BOOK_TITLES[self.locale])

    def title(self, english):
        return self.BOOK_TITLES[self.locale][self.BOOK_TITLES["en"].index(english)]

    def run(self):
        try:
            self.network.start()
            self.server.start()
            self.step("fresh-start-shows-the-tour", self.fresh_start)
            if self.scenario == "server-error":
                self.step("the-tour-switches-to-arabic", self.tour_in_arabic)
            self.step("skip-leaves-the-tour", self.skip_tour)
            self.step("home-shows-the-library", self.home_shows_the_library)
            {"online": self.online_journey, "offline": self.offline_journey,
             "server-error": self.server_error_journey,
             "settings": self.settings_journey}[self.scenario]()
        finally:
            self.stop_app()
            self.server.stop()
            self.network.stop()
        print(f"journey '{self.scenario}': {self.steps} steps passed")

    def online_journey(self):
        self.step("a-tile-opens-its-book", lambda: self.open_book("Holy Week"))
        self.step("lines-show-the-three-default-columns", self.lines_show_three_columns)
        self.step("the-section-panel-jumps-to-a-section", self.jump_to_a_section)
        self.step("copy-link-puts-the-line-on-the-clipboard", self.copy_line_link)
        self.step("a-second-launch-brings-the-line-up", self.hand_over_the_link)

    # The settings screen turns the interface to Arabic and the reader to
    # presentation; a report of a line; the reset back to the tour.
    def settings_journey(self):
        self.step("a-tile-opens-its-book", lambda: self.open_book("Holy Week"))
        self.step("lines-show-the-three-default-columns", self.lines_show_three_columns)
        self.step("settings-switch-the-interface-to-arabic", self.switch_to_arabic)
        self.step("the-reader-turns-right-to-left", self.reader_in_arabic)
        self.step("settings-turn-presentation-mode-on", self.presentation_on)
        self.step("space-and-the-arrows-page-the-reader", self.page_with_keys)
        self.step("report-a-problem-hands-a-mail-over", self.report_a_problem)
        self.step("reset-application-returns-to-the-tour", self.reset_application)
        self.step("after-the-reset-the-library-syncs-again", self.library_after_reset)

    # The server goes away and the computer loses its network half-way.
    def offline_journey(self):
        self.step("a-book-downloads-as-it-opens", self.download_a_book)
        self.step("offline-tiles-turn-grey-and-inert", self.go_offline)
        self.step("offline-a-downloaded-book-still-opens", self.open_downloaded_book)
        self.step("online-again-tiles-come-back", self.go_online)

    # In Arabic, chosen on the tour; the server answers 500 from half-way on.
    def server_error_journey(self):
        self.step("a-failing-server-leaves-the-library", self.refresh_while_failing)
        self.step("a-book-that-cannot-download-says-so", self.open_while_failing)
        self.step("back-home-nothing-is-lost", self.back_after_the_failure)
        self.step("the-server-recovers-and-the-book-opens", self.open_after_recovery)

    def fresh_start(self):
        self.start_app()
        self.node("the tour's first page", role="heading", name=self.text["FeatureLanguageTitle"])
        self.node("the tour's Skip button", role="button", name=self.text["Skip"])
        self.node("the tour's Next button", role="button", name=self.text["Next"])
        self.save_tree(f"introduction-{self.locale}")

    def tour_in_arabic(self):
        chooser = self.focus_by_tab("the main-language chooser",
                                    lambda node: a11y.role_of(node) == a11y.ROLE["combo"])
        arabic = "العربية"
        for _ in range(20):
            if a11y.text_of(chooser) == arabic or arabic in [a11y.text_of(node) for node, _ in
                                                             a11y.walk(chooser)]:
                break
            self.key("Down")
            time.sleep(0.05)
        self.locale = "ar"
        self.node("the tour's first page in Arabic", role="heading",
                  name=self.text["FeatureLanguageTitle"], timeout=20)
        skip = self.node("the tour's Skip button in Arabic", role="button", name=self.text["Skip"])
        following = self.node("the tour's Next button in Arabic", role="button",
                              name=self.text["Next"])
        self.wait("the window to turn right to left (Skip on the right, Next on the left)",
                  lambda: a11y.extents_of(skip)[0] > a11y.extents_of(following)[0])
        self.save_tree("introduction-ar")

    def skip_tour(self):
        # A keyboard user tabs to Skip and presses Space.
        skip = self.text["Skip"]
        self.focus_by_tab("the Skip button",
                          lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                          and a11y.name_of(node) == skip)
        self.key("space")
        self.absent("the tour to close", role="button", name=skip)

    def library(self):
        return self.node("the library's book grid", role="list", name=self.text["Library"],
                         timeout=60)

    def tile_nodes(self):
        """The tiles in reading order: row by row, each from the start side. The
        tree keeps the order in which the grid made them, which a re-sort of
        the library (a new main language) leaves behind."""
        tiles = [tile for tile in a11y.children(self.library())
                 if a11y.role_of(tile) == a11y.ROLE["button"] and a11y.is_showing(tile)]
        boxes = {id(tile): a11y.extents_of(tile) or (0, 0, 0, 0) for tile in tiles}
        backwards = -1 if self.locale == "ar" else 1
        return sorted(tiles, key=lambda tile: (boxes[id(tile)][1], backwards * boxes[id(tile)][0]))

    def tiles(self):
        return [a11y.name_of(tile) for tile in self.tile_nodes()]

    def home_shows_the_library(self):
        self.node("the library heading", role="heading", name=self.text["Library"])
        self.wait(f"the tiles {self.RELEASED_BOOKS}",
                  lambda: self.tiles() == self.RELEASED_BOOKS, timeout=90)
        self.date_header_shows_today()
        self.save_tree(f"home-{self.locale}")

    def focus_tile(self, title):
        """Moves the library's keyboard cursor to the tile, as a keyboard user
        does: Tab to the grid, then the arrow keys."""
        grid = self.library()
        if not a11y.is_focused(grid):
            self.focus_by_tab("the library's book grid",
                              lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                              and a11y.name_of(node) in self.RELEASED_BOOKS)
        titles = self.tiles()
        for _ in range(len(titles)):
            current = a11y.focused(self.window())
            if current is not None and a11y.name_of(current) == title:
                return current
            before = a11y.name_of(current) if current is not None else None
            ahead = before not in titles or titles.index(before) < titles.index(title)
            # In a right-to-left library the next tile is on the left.
            self.key("Right" if ahead != (self.locale == "ar") else "Left")
            self.wait("the tile under the keyboard cursor to change",
                      lambda: (lambda now: now is not None and a11y.name_of(now) != before)(
                          a11y.focused(self.window())), timeout=10)
        raise StepFailure(f"the arrow keys never reached the tile {title!r}")

    def open_book(self, title):
        self.focus_tile(title)
        self.key("Return")
        self.reader_shows(title)

    def reader_shows(self, title):
        self.absent(f"the library to give way to the reader of {title}", role="list",
                    name=self.text["Library"])
        self.top_bar(timeout=60)
        self.wait(f"the lines of {title}", lambda: len(self.shown_lines()) >= 3, timeout=60)

    # ---- the reader -----------------------------------------------------------

    def top_bar(self, timeout=30):
        return self.node("the reader's top bar", role="tool bar", name=self.text["ShowHideTopBar"],
                         timeout=timeout)

    def top_bar_title(self):
        labels = [node for node in a11y.children(self.top_bar()) if a11y.role_of(node) == a11y.ROLE["label"]]
        return a11y.name_of(labels[0]) if labels else None

    def shown_lines(self):
        """The reader's lines and headings wholly below its top bar, top to
        bottom: (node, name, cells), cells being the texts of the language
        columns left to right."""
        bar = a11y.extents_of(self.top_bar())
        below = bar[1] + bar[3] if bar else 0
        window = self.window()
        found = []
        for node in a11y.find_all(window, role="button"):
            box = a11y.extents_of(node)
            if box is None or box[1] < below or a11y.ancestors(node) and any(
                    a11y.role_of(parent) == a11y.ROLE["tool bar"] for parent in a11y.ancestors(node)):
                continue
            parts = a11y.children(node)
            if not parts:
                continue
            heading = any(a11y.role_of(part) == a11y.ROLE["heading"] for part in parts)
            cells = sorted(((a11y.extents_of(part)[0], a11y.name_of(part)) for part in parts
                            if a11y.role_of(part) == a11y.ROLE["label"] and a11y.extents_of(part)
                            and a11y.extents_of(part)[2] < box[2] * 0.9),
                           key=lambda cell: cell[0])
            if heading or cells:
                found.append((box[1], node, a11y.name_of(node), [text for _, text in cells]))
        found.sort(key=lambda line: line[0])
        return [(node, name, cells) for _, node, name, cells in found]

    @staticmethod
    def script_of(text):
        if any("\u2c80" <= ch <= "\u2cff" or "\u03e2" <= ch <= "\u03ef" for ch in text):
            return "cop"
        if any("\u0600" <= ch <= "\u06ff" for ch in text):
            return "ar"
        if text and all(ch.isascii() for ch in text):
            return "en"
        return "?"

    def columns_in_view(self):
        """The scripts of the columns, left to right, of the first shown line
        that has a text in every one of three columns."""
        for _, _, cells in self.shown_lines():
            if len(cells) == 3:
                return [self.script_of(text) for text in cells]
        return None

    def lines_show_three_columns(self):
        wanted = ["en", "cop", "ar"]
        self.wait(f"a line with the columns {wanted} from left to right",
                  lambda: self.columns_in_view() == wanted)
        self.save_tree(f"reader-{self.locale}")

    def jump_to_a_section(self):
        sections = self.text["Sections"]
        self.focus_by_tab("the Sections button", lambda node: a11y.name_of(node) == sections)
        self.key("space")
        entries = self.nodes("the section panel's sections", lambda count: count >= 4,
                             role="list item")
        names = [a11y.name_of(entry) for entry in entries]
        current = [a11y.name_of(entry) for entry in entries if a11y.has_state(entry, a11y.Atspi.StateType.SELECTED)]
        self.wait("the section shown to be selected in the panel", lambda: current == [self.top_bar_title()])
        self.save_tree(f"sections-{self.locale}")
        # The panel's keyboard cursor starts on the current section; the arrows
        # move it, Enter chooses.
        target = names[3]
        self.wait("the keyboard cursor on the current section",
                  lambda: a11y.name_of(a11y.focused(self.window()) or self.window()) == current[0])
        for _ in range(len(names)):
            if a11y.name_of(a11y.focused(self.window()) or self.window()) == target:
                break
            before = a11y.name_of(a11y.focused(self.window()) or self.window())
            self.key("Down")
            self.wait("the keyboard cursor to move down the sections",
                      lambda: a11y.name_of(a11y.focused(self.window()) or self.window()) != before,
                      timeout=10)
        self.key("Return")
        self.absent("the section panel to close", role="list item", name=target)
        self.wait(f"the reader to show the section {target!r}", lambda: self.top_bar_title() == target)
        self.wait(f"the heading of {target!r} at the top",
                  lambda: self.shown_lines() and self.shown_lines()[0][1] == target)

    def copy_line_link(self):
        # The menu key opens the menu of the first line shown.
        _, name, _ = self.shown_lines()[0]
        self.reported_line = name
        self.key("Menu")
        copy = self.node("the line menu's Copy Link", role="menu item", name=self.text["CopyLink"])
        self.node("the line menu's Report a Problem", role="menu item",
                  name=self.text["ReportProblem"])
        self.focus_by_tab("Copy Link", lambda node: node == copy or a11y.name_of(node) == self.text["CopyLink"])
        self.key("Return")
        self.node("the notice that the link was copied", role="alert",
                  name_re=re.escape(self.text["LinkCopied"]))
        pattern = re.escape(WEB_ADDRESS) + r"/book/5-Holy-Week/(\d+)-[^/?]*/(\?lineID=(\d+))?$"
        self.link = self.wait(f"a link matching {pattern} on the clipboard",
                              lambda: (lambda text: text if re.match(pattern, text) else None)(
                                  self.screen.clipboard().strip()))

    def back_to_the_library(self):
        """Escape until the library shows: the frame's back closes a notice
        that shows before it closes the screen."""
        def at_home():
            return a11y.find(self.window(), role="list", name=self.text["Library"])

        for _ in range(4):
            if at_home():
                # The screen left is gone once the stack's transition is over:
                # only then does the library take keys such as F5.
                self.absent("the reader to be gone", role="tool bar",
                            name=self.text["ShowHideTopBar"])
                return
            notice = a11y.find(self.window(), role="alert")
            self.key("Escape")
            self.wait("Escape to close the notice or the screen",
                      lambda: at_home() or (notice is not None
                                            and a11y.find(self.window(), role="alert") is None),
                      timeout=10)
        self.library()

    def hand_over_the_link(self):
        # Back to the library (the first Escape closes the notice, as the
        # frame's back does), then the link opened from outside.
        self.back_to_the_library()
        code = self.app.hand_over(self.link)
        if code != 0:
            raise StepFailure(f"the second launch ended with {code}")
        self.top_bar()
        self.wait(f"the line {self.reported_line!r} at the top of the reader",
                  lambda: self.shown_lines() and self.shown_lines()[0][1] == self.reported_line)

    # ---- settings ---------------------------------------------------------------

    def open_settings_from_reader(self):
        """The reader's Settings button shows the quick-settings panel, whose
        More Settings opens the settings screen."""
        settings, more = self.text["SettingsTitle"], self.text["MoreSettings"]
        self.top_bar()
        # The panel stays open when the settings screen returns to the reader.
        if a11y.find(self.window(), role="button", name=more) is None:
            self.focus_by_tab("the top bar's Settings button",
                              lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                              and a11y.name_of(node) == settings)
            self.key("space")
        self.node("the quick-settings panel's More Settings", role="button", name=more)
        self.focus_by_tab("More Settings", lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                          and a11y.name_of(node) == more)
        self.key("space")
        return self.settings_screen()

    def settings_screen(self):
        self.absent("the reader to give way to the settings", role="tool bar",
                    name=self.text["ShowHideTopBar"])
        return self.node("the settings screen's title", name=self.text["SettingsTitle"],
                         pred=lambda node: a11y.role_of(node) != a11y.ROLE["button"]
                         and any(a11y.role_of(parent) == a11y.ROLE["tool bar"]
                                 for parent in a11y.ancestors(node)))

    def open_settings_from_home(self):
        self.back_to_the_library()
        settings = self.text["SettingsTitle"]
        self.focus_by_tab("the home screen's Settings button",
                          lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                          and a11y.name_of(node) == settings)
        self.key("space")
        return self.settings_screen()

    def back_home(self):
        self.key("Escape")
        self.library()

    @staticmethod
    def shown_choice(combo):
        """The texts a combo box shows: its own and those of its parts."""
        return [a11y.text_of(node) for node, _ in a11y.walk(combo)]

    def switch_to_arabic(self):
        self.open_settings_from_home()
        self.save_tree(f"settings-{self.locale}")
        main_language = self.text["MainLanguageLabel"]
        # Near the end of the screen: Shift+Tab from the top is shorter.
        chooser = self.focus_by_tab("the main-language chooser",
                                    lambda node: a11y.role_of(node) == a11y.ROLE["combo"]
                                    and a11y.name_of(node) == main_language, backwards=True)
        # The arrow keys step through the languages (each one applied at once)
        # down to Arabic.
        arabic = "العربية"
        for _ in range(20):
            shown = self.shown_choice(chooser)
            if arabic in shown:
                break
            self.key("Down")
            self.wait("the chooser to show the next language",
                      lambda: self.shown_choice(chooser) != shown, timeout=10)
        else:
            raise StepFailure(f"the arrow keys never reached {arabic!r}")
        self.locale = "ar"
        title = self.settings_screen()
        back = self.node("the settings screen's Back button in Arabic", role="button",
                         name=self.text["Back"])
        self.wait("the window to turn right to left (Back right of the title)",
                  lambda: a11y.extents_of(back)[0] > a11y.extents_of(title)[0])
        self.node("the main-language chooser in Arabic", role="combo",
                  name=self.text["MainLanguageLabel"])
        self.save_tree("settings-ar")

    def reader_in_arabic(self):
        self.back_home()
        self.wait(f"the tiles {self.RELEASED_BOOKS} in Arabic",
                  lambda: self.tiles() == self.RELEASED_BOOKS)
        heading = self.node("the library heading in Arabic", role="heading",
                            name=self.text["Library"])
        settings = self.node("the home screen's Settings button in Arabic", role="button",
                             name=self.text["SettingsTitle"])
        self.wait("the home screen to turn right to left (the heading right of Settings)",
                  lambda: a11y.extents_of(heading)[0] > a11y.extents_of(settings)[0])
        self.save_tree("home-ar")
        # The book read so far shows its download badge once the library
        # refreshes (F5); the reset below takes it away.
        self.key("F5")
        self.wait("the downloaded book's badge",
                  lambda: a11y.find(a11y.find(self.library(), role="button",
                                              name=self.title("Holy Week")),
                                    role="button", name=self.text["DownloadBook"]))
        self.open_book(self.title("Holy Week"))
        self.wait("a line with the columns ar, cop, en from left to right",
                  lambda: self.columns_in_view() == ["ar", "cop", "en"])
        bar = self.top_bar()
        back = self.node("the top bar's Back button in Arabic", scope=bar, role="button",
                         name=self.text["Back"])
        sections = self.node("the top bar's Sections button in Arabic", scope=bar,
                             role="button", name=self.text["Sections"])
        self.wait("the top bar to turn right to left (Back on the right, Sections on the left)",
                  lambda: a11y.extents_of(back)[0] > a11y.extents_of(sections)[0])
        self.save_tree("reader-ar")

    def presentation_on(self):
        # This time from the reader, as a presenter would: its Settings button,
        # the quick-settings panel's More Settings, and Escape back to the book.
        self.open_settings_from_reader()
        on, off = self.text["PresentationOn"], self.text["PresentationOff"]
        switch_on = self.focus_by_tab("the presentation mode's On button",
                                      lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                                      and a11y.name_of(node) == on)
        switch_off = self.node("the presentation mode's Off button", role="button", name=off)
        self.wait("Off to be the current choice", lambda: a11y.is_checked(switch_off)
                  and not a11y.is_checked(switch_on))
        self.key("space")
        self.wait("On to become the current choice", lambda: a11y.is_checked(switch_on)
                  and not a11y.is_checked(switch_off))
        self.key("Escape")
        self.top_bar()
        self.absent("the quick-settings panel to be closed", role="button",
                    name=self.text["MoreSettings"])

    # ---- presentation ---------------------------------------------------------

    def line_boxes(self):
        """Every line the reader holds now, in sight or kept ready beyond the
        window's edges: {node path: (top, bottom, name)} on the screen."""
        page = next((node for node in a11y.ancestors(self.top_bar())
                     if a11y.role_of(node) == a11y.ROLE["page tab"]), None)
        boxes = {}
        for node in a11y.children(page) if page is not None else []:
            box = a11y.extents_of(node)
            if a11y.role_of(node) == a11y.ROLE["button"] and box and a11y.children(node):
                boxes[node.path] = (box[1], box[1] + box[3], a11y.name_of(node))
        return boxes

    def in_sight(self):
        """Where the lines show: from the lower edge of the top bar's progress
        bar to the window's lower edge."""
        bar, window = a11y.extents_of(self.top_bar()), a11y.extents_of(self.window())
        top = bar[1] + bar[3]
        progress = a11y.find(self.window(), role="progress",
                             pred=lambda node: (a11y.extents_of(node) or (0, -1))[1] == top)
        if progress is not None:
            top += a11y.extents_of(progress)[3]
        return top, window[1] + window[3]

    def steady_lines(self):
        first = self.line_boxes()
        return first if first and first == self.line_boxes() else None

    @staticmethod
    def offset(what, before, after):
        """How far the lines moved up between two looks. They are told apart
        by their place in the tree; a line made anew may take the place of one
        that went, so most, not all, have to agree."""
        moves = [before[path][0] - after[path][0] for path in before.keys() & after.keys()]
        moved = max(set(moves), key=moves.count) if moves else 0
        if not moves or sum(abs(move - moved) <= 1 for move in moves) < 0.8 * len(moves):
            raise StepFailure(f"{what} did not move the lines together: {sorted(moves)}")
        return moved

    def turn_page(self, key, forward):
        """Presses the key and checks that the lines moved together by one
        page: no more than what is in sight, so that nothing is skipped, and at
        least half of it."""
        before = self.wait("the reader's lines to stand still", self.steady_lines)
        self.key(key)
        after = self.wait(f"{key} to turn the page {'forward' if forward else 'back'}",
                          lambda: (lambda now: now if now and now != before else None)(
                              self.steady_lines()), timeout=10)
        moved = self.offset(key, before, after)
        top, bottom = self.in_sight()
        if (moved > 0) != forward or not (bottom - top) / 2 <= abs(moved) <= bottom - top:
            raise StepFailure(f"{key} moved the lines by {moved} points with {bottom - top} "
                              f"in sight (from {top} to {bottom})")
        return after

    def page_with_keys(self):
        # The lines have the keyboard again once the settings screen closes.
        # A page back is the distance the lines give then, which may differ
        # from the page forward by less than a font size (14 by default).
        start = self.wait("the reader's lines", self.steady_lines)
        first = self.turn_page("space", forward=True)
        self.screen.shoot(os.path.join(self.out, f"{self.steps:02d}-a-page-on.png"))
        self.turn_page("Down", forward=True)
        self.turn_page("Right", forward=True)
        self.turn_page("Up", forward=False)
        back = self.turn_page("Left", forward=False)
        if abs(self.offset("two pages forward and two back", first, back)) > 2 * 14:
            raise StepFailure("two pages forward and two back did not come back to the same page")
        if abs(self.offset("the pages", start, self.turn_page("Up", forward=False))) > 3 * 14:
            raise StepFailure("as many pages back as forward did not come back to the start")

    # ---- a report ---------------------------------------------------------------

    REPORT = "The second column misses a word. It should read as the first."

    def report_a_problem(self):
        # The menu key opens the menu of the first line shown; the dialog
        # shows that line again.
        reported = next(cells for _, name, cells in self.shown_lines() if cells)
        self.key("Menu")
        report = self.text["ReportProblem"]
        self.node("the line menu's Report a Problem", role="menu item", name=report)
        self.focus_by_tab("Report a Problem", lambda node: a11y.name_of(node) == report)
        self.key("Return")
        dialog = self.node("the report dialog", role="dialog", name=self.text["ReportProblem"])
        description = self.wait("the keyboard in the description field",
                                lambda: (lambda node: node if node is not None and a11y.name_of(node)
                                         == self.text["Description"] else None)(
                                    a11y.focused(self.window())))
        self.wait(f"the dialog to show the reported line {reported}",
                  lambda: set(reported) <= set(self.dialog_texts()))
        self.screen.type_text(self.REPORT)
        self.wait("the description to read as typed",
                  lambda: a11y.text_of(description) == self.REPORT)
        english = self.text.choice("languageNames", "en")
        chip = self.focus_by_tab(f"the language {english!r}",
                                 lambda node: a11y.role_of(node) == a11y.ROLE["check"]
                                 and a11y.name_of(node) == english)
        self.key("space")
        self.wait(f"{english!r} to be chosen", lambda: a11y.is_checked(chip))
        submit = self.text["Submit"]
        self.focus_by_tab("Submit", lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                          and a11y.name_of(node) == submit)
        self.screen.shoot(os.path.join(self.out, f"{self.steps:02d}-the-report-as-sent.png"))
        self.key("space")
        self.absent("the report dialog to close", role="dialog", name=self.text["ReportProblem"])
        arguments, attachments = self.wait("the mail program to take a mail",
                                           lambda: (self.sandbox.mails() or [None])[0])
        self.check_mail(arguments, attachments)

    def dialog_texts(self):
        """The texts of the report dialog's labels."""
        dialog = a11y.find(self.window(), role="dialog", name=self.text["ReportProblem"])
        return [a11y.name_of(node) for node in a11y.find_all(dialog, role="label")] if dialog else []

    def check_mail(self, arguments, attachments):
        from urllib.parse import unquote
        if len(arguments) != 4 or arguments[:2] != ["--utf8", "--attach"] \
                or not arguments[3].startswith("mailto:"):
            raise StepFailure(f"xdg-email was called with {arguments}")
        address, _, query = arguments[3][len("mailto:"):].partition("?")
        fields = dict(field.split("=", 1) for field in query.split("&"))
        subject, body = unquote(fields.get("subject", "")), unquote(fields.get("body", ""))
        expected = {
            "recipient": (unquote(address), CONTACT_ADDRESS),
            "subject": (subject, "[VMR Content] The second column misses a word"),
        }
        for what, (got, wanted) in expected.items():
            if got != wanted:
                raise StepFailure(f"the mail's {what} is {got!r}, not {wanted!r}")
        t = self.text
        wanted = [
            r"## " + re.escape(t["Description"]) + r"\r\n\r\n" + re.escape(self.REPORT) + r"\r\n\r\n\r\n",
            r"## " + re.escape(t["InternalDataHeader"]) + r"\r\n",
            r"Date: " + datetime.date.today().isoformat() + r"\r\n",
            r"Languages: english\r\n",
            r"Book_ID: holy_week\r\n",
            r"Line_ID: \d+\r\n", r"Section_ID: \d+\r\n", r"Section_Name: \S.*\r\n",
            r"Version Number: (\S+)\r\n",
            r"### Device Info ###\r\n\r\nPlatform: Linux\r\n\r\nOS and Version: \S",
        ]
        for pattern in wanted:
            if not re.search(pattern, body):
                raise StepFailure(f"the mail's body lacks {pattern!r}:\n{body}")
        self.mailed_version = re.search(r"Version Number: (\S+)\r\n", body).group(1)
        with open(os.path.join(self.out, "mail.txt"), "w", encoding="utf-8") as file:
            file.write("\n".join(arguments[:3]) + f"\nTo: {address}\nSubject: {subject}\n\n{body}")
        # The attachment: the reader as it was shown, as big as the window.
        if len(attachments) != 1 or os.path.basename(arguments[2]) != "screenshot.png":
            raise StepFailure(f"the mail's attachments are {attachments} (attached: {arguments[2]})")
        with open(attachments[0], "rb") as file:
            data = file.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
            raise StepFailure(f"the attachment is no PNG: {data[:16]!r}")
        size = (int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big"))
        if size != self.screen.size():
            raise StepFailure(f"the attached picture is {size}, the window {self.screen.size()}")
        shutil.copy(attachments[0], os.path.join(self.out, f"{self.steps:02d}-the-attached-screenshot.png"))

    # ---- reset ------------------------------------------------------------------

    def store(self, name):
        """A store of the program's in the sandbox's home, as the file holds it."""
        try:
            with open(os.path.join(self.sandbox.config, name + ".json"), encoding="utf-8") as file:
                return json.load(file)
        except (OSError, ValueError):
            return None

    def app_data(self):
        return self.store("appData")

    def reset_application(self):
        data = self.app_data()
        identifier = (data or {}).get("baseHash")
        if not identifier or not re.fullmatch(r"[0-9a-f]{32}", identifier):
            raise StepFailure(f"the app data holds no installation identifier: {data}")
        self.open_settings_from_reader()
        reset = self.text["ResetApplication"]
        # Shift+Tab from the top is shorter.
        self.focus_by_tab("Reset Application", lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                          and a11y.name_of(node) == reset, backwards=True)
        # The version line, just below the window's edge (a screen reader reads
        # it there), is the one the report carried.
        self.wait(f"the version line {self.mailed_version}",
                  lambda: a11y.find(self.window(), role="label", name=self.mailed_version,
                                    showing_only=False))
        self.key("space")
        self.node("the reset question", name=self.text["ResetApplicationConfirm"])
        self.screen.shoot(os.path.join(self.out, f"{self.steps:02d}-the-reset-question.png"))
        confirm = self.text["Reset"]
        self.focus_by_tab("the Reset button", lambda node: a11y.role_of(node) == a11y.ROLE["button"]
                          and a11y.name_of(node) == confirm)
        self.key("space")
        # The interface keeps its language until the next start.
        self.node("the tour's first page", role="heading", name=self.text["FeatureLanguageTitle"])
        self.node("the tour's Skip button", role="button", name=self.text["Skip"])
        self.wait(f"the app data to keep only the installation identifier {identifier}",
                  lambda: self.app_data() == {"baseHash": identifier})
        self.wait("the preferences to be gone", lambda: self.store("preferences") == {})

    def library_after_reset(self):
        self.skip_tour()
        self.home_shows_the_library()
        self.wait("no tile to show a downloaded book's badge",
                  lambda: not any(a11y.find(tile, role="button", name=self.text["DownloadBook"])
                                  for tile in self.tile_nodes()))

    # ---- without the server ---------------------------------------------------

    CONTAINER = (0xFF, 0xDB, 0xD0)  # the light theme's container colour: a tile that opens
    NEUTRAL_GREY = (0x9E, 0x9E, 0x9E)  # a tile of a book that can't open now

    def tile_colour(self, title):
        tile = a11y.find(self.library(), role="button", name=title)
        x, y, width, height = a11y.extents_of(tile)
        # Inside the rounded corner, left of the cross's upper arm.
        return self.screen.pixel(x + width // 6, y + height // 6)

    def tiles_coloured(self, colour, titles):
        return all(self.tile_colour(title) == colour for title in titles)

    DOWNLOADED = "Divine Liturgy"

    def download_a_book(self):
        self.open_book(self.DOWNLOADED)
        self.back_to_the_library()
        # The library under the reader learns of the download at its next
        # refresh (F5), which shows the tile's download badge.
        self.key("F5")
        self.wait("the downloaded book's badge",
                  lambda: a11y.find(a11y.find(self.library(), role="button", name=self.DOWNLOADED),
                                    role="button", name=self.text["DownloadBook"]))

    def go_offline(self):
        self.server.stop()
        self.network.switch("offline")
        others = [title for title in self.RELEASED_BOOKS if title != self.DOWNLOADED]
        self.wait("every tile of a book not downloaded to turn grey",
                  lambda: self.tiles_coloured(self.NEUTRAL_GREY, others), timeout=30)
        self.wait("the downloaded book's tile to keep its colour",
                  lambda: self.tiles_coloured(self.CONTAINER, [self.DOWNLOADED]))
        self.save_tree(f"home-offline-{self.locale}")
        self.wait(f"the tiles {self.RELEASED_BOOKS} to stay",
                  lambda: self.tiles() == self.RELEASED_BOOKS)
        unavailable = self.text["BookUnavailableOffline"]
        self.wait(f"a screen reader to hear {unavailable!r} on every tile but {self.DOWNLOADED}'s",
                  lambda: [a11y.description_of(a11y.find(self.library(), role="button", name=title))
                           for title in self.RELEASED_BOOKS]
                  == ["" if title == self.DOWNLOADED else unavailable for title in self.RELEASED_BOOKS])
        # Enter on a grey tile opens nothing: the arrow key after it still
        # moves in the library, which would be gone had the book opened.
        self.focus_tile("Holy Week")
        self.key("Return", "Right")
        self.wait("the keyboard cursor to move on in the library",
                  lambda: (lambda now: now is not None and a11y.name_of(now) == "Morning Praise")(
                      a11y.focused(self.window())), timeout=10)

    def open_downloaded_book(self):
        self.open_book(self.DOWNLOADED)
        self.wait("a line with three columns", lambda: self.columns_in_view() == ["en", "cop", "ar"])
        self.back_to_the_library()

    def go_online(self):
        self.network.switch("online")
        self.wait("the tiles to take their colour again",
                  lambda: self.tiles_coloured(self.CONTAINER, self.RELEASED_BOOKS), timeout=30)
        self.wait(f"the tiles {self.RELEASED_BOOKS} after the refresh",
                  lambda: self.tiles() == self.RELEASED_BOOKS)
        self.wait("the tiles to lose their offline description",
                  lambda: not any(a11y.description_of(tile)
                                  for tile in self.tile_nodes()))
        self.save_tree(f"home-online-again-{self.locale}")

    # ---- a failing server -----------------------------------------------------

    def refresh_while_failing(self):
        # The check for updates fails quietly (it is only logged); the library
        # it refreshes keeps every book.
        self.server.fail_with(500)
        self.key("F5")
        self.wait(f"the tiles {self.RELEASED_BOOKS} to stay",
                  lambda: self.tiles() == self.RELEASED_BOOKS)

    def open_while_failing(self):
        title = self.title("Holy Week")
        self.focus_tile(title)
        self.key("Return")
        self.node("the reader's error view", role="label", name=self.text["ErrorLoadingBook"],
                  timeout=60)
        self.node("a notice that the book did not download", role="alert",
                  name_re=re.escape(self.text["ErrorDownloadingBook"]), timeout=30)
        self.save_tree(f"reader-error-{self.locale}")

    def back_after_the_failure(self):
        self.back_to_the_library()
        self.wait(f"the tiles {self.RELEASED_BOOKS} to stay",
                  lambda: self.tiles() == self.RELEASED_BOOKS)

    def open_after_recovery(self):
        self.server.succeed()
        self.open_book(self.title("Holy Week"))
        # In a right-to-left interface the columns run from the right.
        self.wait("a line with the columns ar, cop, en from left to right",
                  lambda: self.columns_in_view() == ["ar", "cop", "en"])
        self.save_tree(f"reader-{self.locale}")

    def date_header_shows_today(self):
        year, month, day = coptic_date()
        t = self.text
        wanted = [t.coptic_month(month), locale_digits(day, self.locale),
                  locale_digits(year, self.locale)]

        def header():
            for node, _ in a11y.walk(self.window()):
                text = a11y.text_of(node)
                if all(part in text for part in wanted):
                    return node
            return None

        self.wait(f"today's Coptic date ({' '.join(wanted)}) in the date header", header)

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder (velmora and the fixture server)")
    parser.add_argument("--out", required=True, help="folder for the pictures, trees and logs")
    parser.add_argument("--scenario", default="online", choices=["online", "offline", "server-error", "settings"])
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("journey: run under xvfb-run and dbus-run-session", file=sys.stderr)
        return 2
    Journey(os.path.abspath(args.build), os.path.abspath(args.out), args.scenario).run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
