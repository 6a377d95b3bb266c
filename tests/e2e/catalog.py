"""The interface texts a person reads, taken from the program's own message
catalogs (src/l10n/messages_<locale>.cpp), so the journey checks the names in
the interface language without a second copy of every translation."""

import datetime
import os
import re

_ENTRY = re.compile(r'\{\s*(?:(\w+)|u"((?:[^"\\]|\\.)*)")\s*,\s*((?:u"(?:[^"\\]|\\.)*"\s*)+)\}')
_PIECE = re.compile(r'u"((?:[^"\\]|\\.)*)"')
_ARRAY = re.compile(r'(?:constexpr|const)\s+(\w+)\s+(\w+)(?:\[\d*\])?\s*(?:=\s*)?\{(.*?)\n\};', re.S)


def _unescape(text):
    return text.encode("latin-1", "backslashreplace").decode("unicode_escape") \
        if "\\" in text else text


def _join(pieces):
    return "".join(_unescape(piece) for piece in _PIECE.findall(pieces))


class Catalog:
    def __init__(self, source_dir, locale):
        path = os.path.join(source_dir, "src", "l10n", f"messages_{locale}.cpp")
        with open(path, encoding="utf-8") as file:
            source = file.read()
        self.locale = locale
        self._texts = {}
        self._choices = {}
        for kind, name, body in _ARRAY.findall(source):
            entries = {(key or choice): _join(value) for key, choice, value in _ENTRY.findall(body)}
            if kind == "Text":
                self._texts.update(entries)
            elif kind == "Choice":
                self._choices[name] = entries
        if locale != "en" and "copticMonths" not in self._choices:
            self._choices["copticMonths"] = Catalog(source_dir, "en")._choices["transliteratedCopticMonths"]
        elif locale == "en":
            self._choices["copticMonths"] = self._choices["transliteratedCopticMonths"]

    def __getitem__(self, message):
        """The text of a message by its name in the program (e.g. "Library")."""
        return self._texts[message]

    def choice(self, table, key):
        return self._choices[table][key]

    def coptic_month(self, month):
        return self.choice("copticMonths", str(month))


_COPTIC_EPOCH = 103605  # 29 August 284 (Julian) as a day number of date.toordinal()


def coptic_date(day=None):
    """(year, month, day) of the Coptic calendar for a Gregorian date."""
    ordinal = (day or datetime.date.today()).toordinal()

    def first_of(year, month):
        return _COPTIC_EPOCH - 1 + 365 * (year - 1) + year // 4 + 30 * (month - 1) + 1

    year = (4 * (ordinal - _COPTIC_EPOCH) + 1463) // 1461
    month = (ordinal - first_of(year, 1)) // 30 + 1
    return year, month, ordinal - first_of(year, month) + 1


def locale_digits(number, locale):
    """The number in the digits the locale writes (Arabic-Indic for ar)."""
    text = str(number)
    if locale == "ar":
        return text.translate(str.maketrans("0123456789", "٠١٢٣٤٥٦٧٨٩"))
    return text
