pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App

// One field of an account screen: its label, the text field and, once the
// screen's main button has checked it, the message under it. A password field
// hides what is typed and tells input methods not to learn it.
ColumnLayout {
    id: field

    property string label
    property string error
    property bool password: false
    // Where Enter moves on to; none for the last field.
    property Item nextField: null
    property alias input: input
    property alias text: input.text

    Layout.fillWidth: true
    spacing: 4

    Label {
        Layout.fillWidth: true
        text: field.label
        textFormat: Text.PlainText
        font: AppRoot.textTheme.labelLarge.font
        Accessible.ignored: true
    }

    TextField {
        id: input
        Layout.fillWidth: true
        leftPadding: 20
        rightPadding: 20
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        inputMethodHints: field.password
                          ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                          : Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        // A password field's name is withheld from assistive tools, so its label
        // goes with the description there.
        Accessible.name: field.label
        Accessible.description: field.password && field.error.length > 0 ? field.label + "\n" + field.error
                                                                        : field.password ? field.label : field.error
        Accessible.passwordEdit: field.password
        onAccepted: if (field.nextField) field.nextField.forceActiveFocus()
    }

    Label {
        Layout.fillWidth: true
        visible: field.error.length > 0
        text: field.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppRoot.colors.error
        font: AppRoot.textTheme.bodySmall.font
    }
}
