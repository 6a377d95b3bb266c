pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.App
import Velmora.L10n

// Asking for a password reset: the e-mail, checked when the main button is
// pressed, and a link to signing up.
Page {
    id: page
    objectName: "ForgotPasswordScreen"
    Accessible.name: L10n.catalog.texts.forgotPassword

    property string location
    property var parameters

    StackView.onActivated: emailField.input.forceActiveFocus()

    header: ScreenHeader {
        title: L10n.catalog.texts.forgotPassword
        canGoBack: page.StackView.index > 0
    }

    AccountForm {
        id: form
        email: emailField.text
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

            AccountField {
                id: emailField
                objectName: "emailField"
                label: L10n.catalog.texts.enterEmail
                error: form.emailError
            }
            Item {
                implicitHeight: 20
            }
            AccountButton {
                objectName: "resetButton"
                text: L10n.catalog.texts.resetPassword
                onClicked: form.resetPassword()
            }
            Item {
                implicitHeight: 30
            }
            OrDivider {
                Layout.fillWidth: true
            }
            TextLink {
                objectName: "signUpLink"
                Layout.alignment: Qt.AlignHCenter
                text: L10n.catalog.texts.logInLabel
                onClicked: Navigator.open("/signUp")
            }
        }
    }
}
