import QtQuick
import QtQuick.Controls
import QtTest
import Velmora.Settings

// The repeat timer is driven by hand (its triggered signal), so nothing here
// depends on how fast the machine is.
TestCase {
    id: testCase
    name: "HoldRepeatButton"
    width: 300
    height: 200
    visible: true
    when: windowShown

    Component {
        id: holderComponent
        HoldRepeatButton {
            id: holder
            property int actions: 0
            property int clicks: 0
            onAction: actions += 1
            Button {
                text: "+"
                onClicked: holder.clicks += 1
            }
        }
    }

    function makeHolder() {
        return createTemporaryObject(holderComponent, testCase);
    }

    function test_timerRunsFromTheStartEvery200ms() {
        const holder = createTemporaryObject(holderComponent, testCase);
        compare(holder.repeatTimer.interval, 200);
        verify(holder.repeatTimer.running);
        verify(holder.repeatTimer.repeat);
        compare(holder.width, holder.button.width);
    }

    function test_aTapRunsOnlyTheButtonsOwnAction() {
        const holder = makeHolder();
        mouseClick(holder.button);
        compare(holder.clicks, 1);
        holder.repeatTimer.triggered();
        compare(holder.actions, 0);
    }

    function test_holdingRepeatsUntilRelease() {
        const holder = makeHolder();
        mousePress(holder.button);
        verify(holder.pressed);
        compare(holder.actions, 0);
        // One second of holding is five ticks of the timer.
        for (let tick = 0; tick < 5; ++tick)
            holder.repeatTimer.triggered();
        compare(holder.actions, 5);
        mouseRelease(holder.button);
        verify(!holder.pressed);
        compare(holder.clicks, 1);
        holder.repeatTimer.triggered();
        compare(holder.actions, 5);
    }

    function test_keyboardHoldRepeatsToo() {
        const holder = makeHolder();
        holder.button.forceActiveFocus();
        keyPress(Qt.Key_Space);
        verify(holder.pressed);
        holder.repeatTimer.triggered();
        compare(holder.actions, 1);
        keyRelease(Qt.Key_Space);
        compare(holder.clicks, 1);
    }

    function test_aHiddenButtonDoesNotRepeat() {
        const holder = makeHolder();
        mousePress(holder.button);
        holder.repeatTimer.triggered();
        compare(holder.actions, 1);
        holder.visible = false;
        holder.repeatTimer.triggered();
        compare(holder.actions, 1);
        // Hiding ends the press: shown again, it stays still until pressed anew.
        holder.visible = true;
        holder.repeatTimer.triggered();
        compare(holder.actions, 1);
        mouseRelease(holder.button);
    }
}
