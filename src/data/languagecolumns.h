#pragma once

// The content languages that have a text column of their own, in column order:
// the one list that the record types, the table descriptors and the language
// look-ups are written from. Each entry is
//     X(field, Field, "column", code)
// the record field ("simplifiedChinese"), the same word capitalised for
// prefixed fields ("descriptionSimplifiedChinese"), the SQL column
// ("simplified_chinese") and the LANGUAGES enumerator (zh_Hans). The book table
// has no Coptic title, so Coptic goes through COPTIC, which the book's lists
// pass as VELMORA_NO_LANGUAGE.
#define VELMORA_LANGUAGE_COLUMNS_WITH(X, COPTIC)                                                             \
    X(english, English, "english", en)                                                                       \
    X(arabic, Arabic, "arabic", ar)                                                                          \
    COPTIC(coptic, Coptic, "coptic", cop)                                                                    \
    X(german, German, "german", de)                                                                          \
    X(french, French, "french", fr)                                                                          \
    X(dutch, Dutch, "dutch", nl)                                                                             \
    X(spanish, Spanish, "spanish", es)                                                                       \
    X(italian, Italian, "italian", it)                                                                       \
    X(turkish, Turkish, "turkish", tr)                                                                       \
    X(simplifiedChinese, SimplifiedChinese, "simplified_chinese", zh_Hans)                                   \
    X(traditionalChinese, TraditionalChinese, "traditional_chinese", zh_Hant)                                \
    X(portuguese, Portuguese, "portuguese", pt)                                                              \
    X(urdu, Urdu, "urdu", ur)                                                                                \
    X(indonesian, Indonesian, "indonesian", id)                                                              \
    X(thai, Thai, "thai", th)

#define VELMORA_NO_LANGUAGE(field, Field, column, code)

// The fifteen text columns of responses, section and subsection.
#define VELMORA_LANGUAGE_COLUMNS(X) VELMORA_LANGUAGE_COLUMNS_WITH(X, X)
// The fourteen title (and description) columns of book.
#define VELMORA_TITLE_LANGUAGE_COLUMNS(X) VELMORA_LANGUAGE_COLUMNS_WITH(X, VELMORA_NO_LANGUAGE)

// The pieces of a record type, one per language: the field's index, its member
// of Fields, its argument to fromFields (each ends with a comma, so a list of
// them is followed by the record's next field) and its accessor. The
// DESCRIPTION forms are the book's "description_" columns.
#define VELMORA_TEXT_INDEX(field, Field, column, code) field##Index,
#define VELMORA_TEXT_MEMBER(field, Field, column, code) std::optional<QString> field{};
#define VELMORA_TEXT_ARGUMENT(field, Field, column, code) fields.field,
#define VELMORA_TEXT_ACCESSOR(field, Field, column, code)                                                    \
    [[nodiscard]] std::optional<QString> field() const {                                                     \
        return m_record.text(field##Index);                                                                  \
    }
#define VELMORA_DESCRIPTION_INDEX(field, Field, column, code) description##Field##Index,
#define VELMORA_DESCRIPTION_MEMBER(field, Field, column, code) std::optional<QString> description##Field{};
#define VELMORA_DESCRIPTION_ARGUMENT(field, Field, column, code) fields.description##Field,
#define VELMORA_DESCRIPTION_ACCESSOR(field, Field, column, code)                                             \
    [[nodiscard]] std::optional<QString> description##Field() const {                                        \
        return m_record.text(description##Field##Index);                                                     \
    }
