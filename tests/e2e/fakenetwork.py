#!/usr/bin/python3
"""The computer's network state for the journey: a stand-in NetworkManager on a
private system bus, as the desktop's own would report it to the program.

Connects to the bus in DBUS_SYSTEM_BUS_ADDRESS, owns org.freedesktop.NetworkManager,
prints "ready" and then reads commands from standard input, answering "ok":
  online    the state "connected (global)" and full connectivity
  offline   the state "disconnected" and no connectivity
Each change is announced with PropertiesChanged, as NetworkManager does.
"""

import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.NetworkManager"
PATH = "/org/freedesktop/NetworkManager"
INTERFACE = NAME
INTROSPECTION = f"""
<node>
  <interface name="{INTERFACE}">
    <property name="State" type="u" access="read"/>
    <property name="Connectivity" type="u" access="read"/>
    <property name="PrimaryConnection" type="o" access="read"/>
    <property name="PrimaryConnectionType" type="s" access="read"/>
    <property name="Metered" type="u" access="read"/>
    <property name="NetworkingEnabled" type="b" access="read"/>
  </interface>
</node>
"""

# NetworkManager's numbers: NM_STATE_CONNECTED_GLOBAL, NM_STATE_DISCONNECTED;
# NM_CONNECTIVITY_FULL, NM_CONNECTIVITY_NONE; NM_METERED_NO.
STATES = {
    "online": {"State": GLib.Variant("u", 70), "Connectivity": GLib.Variant("u", 4),
               "PrimaryConnectionType": GLib.Variant("s", "802-3-ethernet")},
    "offline": {"State": GLib.Variant("u", 20), "Connectivity": GLib.Variant("u", 1),
                "PrimaryConnectionType": GLib.Variant("s", "")},
}


class FakeNetworkManager:
    def __init__(self, connection, initial):
        self.connection = connection
        self.properties = {
            "PrimaryConnection": GLib.Variant("o", "/"),
            "Metered": GLib.Variant("u", 4),
            "NetworkingEnabled": GLib.Variant("b", True),
        }
        self.properties.update(STATES[initial])
        info = Gio.DBusNodeInfo.new_for_xml(INTROSPECTION).interfaces[0]
        connection.register_object(PATH, info, None, self.get_property, None)

    def get_property(self, connection, sender, path, interface, name):
        return self.properties.get(name)

    def switch(self, state):
        changed = STATES[state]
        self.properties.update(changed)
        self.connection.emit_signal(None, PATH, "org.freedesktop.DBus.Properties",
                                    "PropertiesChanged",
                                    GLib.Variant("(sa{sv}as)", (INTERFACE, changed, [])))
        self.connection.flush_sync(None)


def main():
    address = os.environ["DBUS_SYSTEM_BUS_ADDRESS"]
    connection = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    initial = sys.argv[1] if len(sys.argv) > 1 else "online"
    manager = FakeNetworkManager(connection, initial)
    loop = GLib.MainLoop()

    def acquired(*_):
        print("ready", flush=True)

    def lost(*_):
        print("could not own " + NAME, flush=True)
        loop.quit()

    Gio.bus_own_name_on_connection(connection, NAME, Gio.BusNameOwnerFlags.NONE, acquired, lost)

    def command(channel, condition):
        line = channel.readline()
        if not line:
            loop.quit()
            return False
        word = line.strip()
        if word in STATES:
            manager.switch(word)
            print("ok", flush=True)
        else:
            print("unknown command", flush=True)
        return True

    channel = GLib.IOChannel.unix_new(sys.stdin.fileno())
    GLib.io_add_watch(channel, GLib.PRIORITY_DEFAULT, GLib.IOCondition.IN | GLib.IOCondition.HUP,
                      command)
    loop.run()


if __name__ == "__main__":
    main()
