pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n

// Signing in: e-mail and password, a link to the password reset, the main
// button, and a link to signing up.
Page {
    id: page
    objectName: "SignInScreen"
    Accessible.name: L10n.catalog.texts.signInLabel

    property string location
    property var parameters

    StackView.onActivated: emailField.input.forceActiveFocus()

    header: ScreenHeader {
        title: L10n.catalog.texts.signInLabel
        canGoBack: page.StackView.index > 0
    }

    AccountForm {
        id: form
        email: emailField.text
        password: passwordField.text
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
                implicitHeight: 40
            }
            AccountField {
                id: emailField
                objectName: "emailField"
                label: L10n.catalog.texts.email
                nextField: passwordField.input
            }
            Item {
                implicitHeight: 4
            }
            AccountField {
                id: passwordField
                objectName: "passwordField"
                label: L10n.catalog.texts.password
                password: true
            }
            TextLink {
                objectName: "forgotPasswordLink"
                Layout.alignment: Qt.AlignRight
                text: L10n.catalog.texts.forgotPassword
                onClicked: Navigator.open("/forgotPassword")
            }
            Item {
                implicitHeight: 20
            }
            AccountButton {
                objectName: "signInButton"
                text: L10n.catalog.texts.signInLabel
                onClicked: form.signIn()
            }
            Item {
                implicitHeight: 20
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 0
                Label {
                    text: L10n.catalog.texts.dontHaveAnAccount
                    textFormat: Text.PlainText
                    font.family: AppRoot.fontFamily
                    font.weight: 600
                }
                TextLink {
                    objectName: "signUpLink"
                    text: " " + L10n.catalog.texts.signUpLabel
                    onClicked: Navigator.open("/signUp")
                }
            }
            OrDivider {
                Layout.fillWidth: true
            }
            Item {
                implicitHeight: 20
            }
            // Where other ways of signing in would stand; there are none.
            Item {
                implicitHeight: 25
            }
        }
    }
}
