"""The desktop the journey runs on: a private home, the fixture content server,
the real application, the keyboard, the clipboard and the screen.

Runs inside xvfb-run (DISPLAY) and dbus-run-session (the session bus, through
which the accessibility bus is started).
"""

import os
import select
import shutil
import signal
import stat
import subprocess
import sys
import time

from a11y import StepFailure

SIGNING_CONSTANT = "TESTSIGNKEY01"
CONTACT_ADDRESS = "content-team@velmora.example"
WEB_ADDRESS = "https://web.velmora.example"

# Records every call with its arguments and keeps a copy of the attached file,
# as a mail program would take the message over; "exit 0" means handed over.
FAKE_XDG_EMAIL = """#!/bin/sh
out="$VELMORA_E2E_MAIL_DIR/mail-$(date +%s%N)"
mkdir -p "$out"
printf '%s\\n' "$@" > "$out/arguments"
while [ $# -gt 0 ]; do
  if [ "$1" = "--attach" ]; then cp "$2" "$out/attachment-$(basename "$2")"; shift; fi
  shift
done
exit 0
"""


class Sandbox:
    """A home of its own for every run: the library, the stores, the instance
    lock and the mails the fake mail program took."""

    def __init__(self, root):
        self.root = root
        shutil.rmtree(root, ignore_errors=True)
        self.home = os.path.join(root, "home")
        self.runtime = os.path.join(root, "runtime")
        self.bin = os.path.join(root, "bin")
        self.mail = os.path.join(root, "mail")
        for folder in (self.home, self.bin, self.mail):
            os.makedirs(folder)
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(os.path.join(self.home, "Documents"))
        mailer = os.path.join(self.bin, "xdg-email")
        with open(mailer, "w") as file:
            file.write(FAKE_XDG_EMAIL)
        os.chmod(mailer, stat.S_IRWXU)

    @property
    def config(self):
        return os.path.join(self.home, ".config", "Velmora", "velmora")

    def environment(self, endpoint, system_bus):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "VELMORA_", "QT_", "LC_", "LANG"))}
        env.update({
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "PATH": self.bin + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "en_US.UTF-8",
            "LC_ALL": "C.UTF-8",
            # OpenGL through Mesa, as on a desktop: Qt Quick's software
            # renderer leaves out the shader effects (Material's bar backgrounds).
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "VELMORA_ENDPOINT": endpoint,
            "VELMORA_SIGNING_CONSTANT": SIGNING_CONSTANT,
            "VELMORA_CONTACT_ADDRESS": CONTACT_ADDRESS,
            "VELMORA_WEB_ADDRESS": WEB_ADDRESS,
            "VELMORA_E2E_MAIL_DIR": self.mail,
            "DBUS_SYSTEM_BUS_ADDRESS": system_bus,
        })
        return env

    def mails(self):
        """The mails handed over so far, oldest first: (arguments, attachments)."""
        found = []
        for entry in sorted(os.listdir(self.mail)):
            folder = os.path.join(self.mail, entry)
            with open(os.path.join(folder, "arguments"), encoding="utf-8") as file:
                arguments = file.read().splitlines()
            attachments = [os.path.join(folder, name) for name in sorted(os.listdir(folder))
                           if name.startswith("attachment-")]
            found.append((arguments, attachments))
        return found


def _read_line(stream, timeout, who="the fixture content server"):
    deadline = time.monotonic() + timeout
    line = b""
    while not line.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream], [], [], left)[0]:
            raise StepFailure(f"{who} did not answer in time")
        chunk = os.read(stream.fileno(), 1)
        if not chunk:
            raise StepFailure(f"{who} ended")
        line += chunk
    return line.decode().strip()


class FixtureServer:
    """build/velmora-fixture-server, told to fail through its command channel."""

    def __init__(self, executable, log_path):
        self.executable = executable
        self.log_path = log_path
        self.process = None
        self.endpoint = None

    def start(self):
        env = dict(os.environ, VELMORA_SIGNING_CONSTANT=SIGNING_CONSTANT,
                   VELMORA_CONTACT_ADDRESS=CONTACT_ADDRESS)
        self.log = open(self.log_path, "ab")
        self.process = subprocess.Popen([self.executable, "--commands"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.log, env=env)
        line = _read_line(self.process.stdout, 60)
        if not line.startswith("VELMORA_ENDPOINT="):
            raise StepFailure(f"the fixture content server said {line!r}")
        self.endpoint = line.split("=", 1)[1]

    def command(self, text):
        self.process.stdin.write(text.encode() + b"\n")
        self.process.stdin.flush()
        answer = _read_line(self.process.stdout, 20)
        if answer != "ok":
            raise StepFailure(f"the fixture content server refused {text!r}: {answer!r}")

    def fail_with(self, status):
        self.command(f"fail {status}")

    def succeed(self):
        self.command("succeed")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None


class Network:
    """The computer's network state: a private system bus on which a stand-in
    NetworkManager (fakenetwork.py) says whether the computer is online."""

    def __init__(self, sandbox, log_path):
        self.socket = os.path.join(sandbox.root, "system_bus_socket")
        self.log_path = log_path
        self.bus = None
        self.manager = None
        self.address = None

    def start(self):
        self.log = open(self.log_path, "ab")
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                                     "--address=unix:path=" + self.socket],
                                    stdout=subprocess.PIPE, stderr=self.log)
        self.address = _read_line(self.bus.stdout, 20, "the private system bus")
        env = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=self.address)
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fakenetwork.py")
        self.manager = subprocess.Popen([sys.executable, script, "online"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.log, env=env)
        answer = _read_line(self.manager.stdout, 20, "the network manager")
        if answer != "ready":
            raise StepFailure(f"the network manager said {answer!r}")

    def switch(self, state):
        self.manager.stdin.write(state.encode() + b"\n")
        self.manager.stdin.flush()
        answer = _read_line(self.manager.stdout, 20, "the network manager")
        if answer != "ok":
            raise StepFailure(f"the network manager refused {state!r}: {answer!r}")

    def stop(self):
        for process in (self.manager, self.bus):
            if process and process.poll() is None:
                process.terminate()
                process.wait(10)


class Application:
    """One run of the real velmora executable in the sandbox."""

    def __init__(self, executable, env, log_path):
        self.executable = executable
        self.env = env
        self.log_path = log_path
        self.process = None

    def start(self, *arguments):
        self.log = open(self.log_path, "ab")
        self.process = subprocess.Popen([self.executable, *arguments], env=self.env,
                                        stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        return self.process.pid

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process is not None and self.process.poll() is None

    def hand_over(self, *arguments, timeout=30):
        """A later launch of the program, which hands its link to the running
        one and ends; gives its exit code."""
        with open(self.log_path, "ab") as log:
            later = subprocess.run([self.executable, *arguments], env=self.env, stdout=log,
                                   stderr=subprocess.STDOUT, timeout=timeout)
        return later.returncode

    def stop(self):
        if not self.running():
            return
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def log_tail(self, lines=40):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as file:
                return "".join(file.readlines()[-lines:])
        except OSError:
            return ""


def _run(*command, timeout=20):
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout)


class Screen:
    """The X display: the application's window, real key presses (XTest) and
    pictures of the window."""

    def __init__(self):
        self.window = None

    def find_window(self, pid, timeout=60):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = _run("xdotool", "search", "--onlyvisible", "--pid", str(pid)).stdout.split()
            if found:
                self.window = found[-1]
                return self.window
            time.sleep(0.2)
        raise StepFailure(f"no visible X window of process {pid}")

    def focus(self):
        # No window manager runs: the window gets the keyboard by being given it.
        if self.window:
            _run("xdotool", "windowfocus", "--sync", self.window)

    def key(self, *keys):
        """Presses and releases each key in turn, e.g. key("Tab"), key("ctrl+c")."""
        self.focus()
        result = _run("xdotool", "key", "--delay", "30", *keys)
        if result.returncode != 0:
            raise StepFailure(f"xdotool could not press {keys}: {result.stderr.strip()}")

    def type_text(self, text):
        self.focus()
        result = _run("xdotool", "type", "--delay", "20", text, timeout=60)
        if result.returncode != 0:
            raise StepFailure(f"xdotool could not type: {result.stderr.strip()}")

    def shoot(self, path):
        target = self.window or "root"
        result = _run("import", "-window", target, path, timeout=30)
        if result.returncode != 0:
            _run("import", "-window", "root", path, timeout=30)

    def pixel(self, x, y):
        """The colour (r, g, b) of one point of the screen."""
        data = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8",
                               "rgb:-"], capture_output=True, timeout=20).stdout
        return tuple(data[:3]) if len(data) >= 3 else None

    def size(self):
        result = _run("xdotool", "getwindowgeometry", self.window)
        for line in result.stdout.splitlines():
            if "Geometry:" in line:
                width, height = line.split(":")[1].strip().split("x")
                return int(width), int(height)
        return None

    @staticmethod
    def clipboard():
        result = _run("xclip", "-o", "-selection", "clipboard")
        return result.stdout if result.returncode == 0 else ""
