pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n

// Signing up: e-mail, password and its confirmation, checked when the main
// button is pressed; a link back to signing in.
Page {
    id: page
    objectName: "SignUpScreen"
    Accessible.name: L10n.catalog.texts.createAccountLabel

    property string location
    property var parameters

    StackView.onActivated: emailField.input.forceActiveFocus()

    header: ScreenHeader {
        title: L10n.catalog.texts.createAccountLabel
        canGoBack: page.StackView.index > 0
    }

    AccountForm {
        id: form
        email: emailField.text
        password: passwordField.text
        confirmation: confirmationField.text
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: page.width - 32
            spacing: 0

            Item {
                implicitHeight: 30
            }
            AccountField {
                id: emailField
                objectName: "emailField"
                label: L10n.catalog.texts.email
                error: form.emailError
                nextField: passwordField.input
            }
            Item {
                implicitHeight: 4
            }
            AccountField {
                id: passwordField
                objectName: "passwordField"
                label: L10n.catalog.texts.password
                error: form.passwordError
                password: true
                nextField: confirmationField.input
            }
            Item {
                implicitHeight: 4
            }
            AccountField {
                id: confirmationField
                objectName: "confirmationField"
                label: L10n.catalog.texts.confirmPassword
                error: form.confirmationError
                password: true
            }
            Item {
                implicitHeight: 20
            }
            AccountButton {
                objectName: "signUpButton"
                text: L10n.catalog.texts.createAccountLabel
                onClicked: form.signUp()
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 0
                Label {
                    text: L10n.catalog.texts.haveAnAccount
                    textFormat: Text.PlainText
                    font.family: AppRoot.fontFamily
                    font.weight: 600
                }
                TextLink {
                    objectName: "signInLink"
                    text: " " + L10n.catalog.texts.logInLabel
                    onClicked: Navigator.back()
                }
            }
        }
    }
}
