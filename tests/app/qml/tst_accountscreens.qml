import QtQuick
import QtTest
import Velmora.App
import Velmora.L10n

TestCase {
    id: testCase
    name: "AccountScreens"
    width: 800
    height: 900
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: 800
            height: 900
        }
    }

    function open(route) {
        const frame = createTemporaryObject(frameComponent, testCase);
        Navigator.open(route);
        tryCompare(frame.stack, "busy", false);
        return frame;
    }

    function type(field, text) {
        field.input.forceActiveFocus();
        field.input.selectAll();
        keyClick(Qt.Key_Delete);
        for (const c of text)
            keyClick(c);
    }

    function test_signUpChecksOnlyWhenPressed() {
        const frame = open("/signUp");
        const screen = frame.stack.currentItem;
        compare(screen.objectName, "SignUpScreen");
        const email = findChild(screen, "emailField");
        const password = findChild(screen, "passwordField");
        const confirmation = findChild(screen, "confirmationField");
        type(email, "bad");
        type(password, "short");
        compare(email.error, "");
        compare(password.error, "");
        mouseClick(findChild(screen, "signUpButton"));
        compare(email.error, L10n.catalog.text(Message.EmailFormat));
        compare(password.error, L10n.catalog.text(Message.PasswordRule));
        compare(confirmation.error, L10n.catalog.text(Message.NeedsToMatchPassword));

        type(email, "user@example.com");
        type(password, "Abcdef1!");
        type(confirmation, "Abcdef1!");
        // Still the old messages: typing checks nothing.
        compare(email.error, L10n.catalog.text(Message.EmailFormat));
        mouseClick(findChild(screen, "signUpButton"));
        compare(email.error, "");
        compare(password.error, "");
        compare(confirmation.error, "");
    }

    function test_passwordFieldsHideTheirText() {
        const frame = open("/signUp");
        const screen = frame.stack.currentItem;
        for (const name of ["passwordField", "confirmationField"]) {
            const input = findChild(screen, name).input;
            compare(input.echoMode, TextInput.Password);
            compare(input.passwordCharacter, "\u2022");
            verify(input.inputMethodHints & Qt.ImhSensitiveData);
            verify(input.inputMethodHints & Qt.ImhHiddenText);
        }
        compare(findChild(screen, "emailField").input.echoMode, TextInput.Normal);
        compare(findChild(screen, "emailField").input.Accessible.name, L10n.catalog.text(Message.Email));
        verify(findChild(screen, "passwordField").input.Accessible.passwordEdit);
        compare(findChild(screen, "passwordField").input.Accessible.description, L10n.catalog.text(Message.Password));
    }

    function test_enterMovesToTheNextField() {
        const frame = open("/signIn");
        const screen = frame.stack.currentItem;
        const email = findChild(screen, "emailField").input;
        tryCompare(email, "activeFocus", true);
        keyClick(Qt.Key_Return);
        verify(findChild(screen, "passwordField").input.activeFocus);
    }

    function test_linksBetweenTheScreens() {
        const frame = open("/signIn");
        const stack = frame.stack;
        compare(findChild(stack.currentItem, "screenTitle").text, L10n.catalog.text(Message.SignInLabel));
        compare(findChild(stack.currentItem, "signUpLink").text, " " + L10n.catalog.text(Message.SignUpLabel));
        mouseClick(findChild(stack.currentItem, "forgotPasswordLink"));
        tryCompare(stack, "busy", false);
        compare(stack.currentItem.objectName, "ForgotPasswordScreen");
        mouseClick(findChild(stack.currentItem, "signUpLink"));
        tryCompare(stack, "busy", false);
        compare(stack.currentItem.objectName, "SignUpScreen");
        compare(stack.depth, 4);
        // "Log In" goes back to where sign-up was opened from.
        mouseClick(findChild(stack.currentItem, "signInLink"));
        tryCompare(stack, "busy", false);
        compare(stack.currentItem.objectName, "ForgotPasswordScreen");
    }

    function test_resetChecksTheEmail() {
        const frame = open("/forgotPassword");
        const screen = frame.stack.currentItem;
        const email = findChild(screen, "emailField");
        mouseClick(findChild(screen, "resetButton"));
        compare(email.error, L10n.catalog.text(Message.EmailFormat));
        type(email, "user@example.com");
        mouseClick(findChild(screen, "resetButton"));
        compare(email.error, "");
    }
}
