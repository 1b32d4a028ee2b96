#include "FakePlatform.h"

#include <QDialog>

#include "common/Failure.h"

namespace sverzo::test {

FakePlatform::FakePlatform() : previous_(SetWidgetPlatform(this)) {}

FakePlatform::~FakePlatform()
{
    SetWidgetPlatform(previous_);
}

int FakePlatform::MsgBox(const QString& prompt, int style, const QString& title)
{
    msgBoxes.push_back({prompt, style, title});
    if (onMsgBox)
        onMsgBox(msgBoxes.back());
    if (!msgBoxAnswers.empty()) {
        int answer = msgBoxAnswers.front();
        msgBoxAnswers.pop_front();
        return answer;
    }
    if ((style & 7) == kMsgYesNo) {
        unexpected.push_back(QStringLiteral("unscripted Yes/No question: ") + prompt);
        return kAnswerNo;
    }
    return kAnswerOk;
}

QString FakePlatform::InputBox(const QString& prompt, const QString& title)
{
    inputBoxes.push_back({prompt, title});
    if (inputBoxAnswers.empty()) {
        unexpected.push_back(QStringLiteral("unscripted input box: ") + prompt);
        return QString();
    }
    QString answer = inputBoxAnswers.front();
    inputBoxAnswers.pop_front();
    return answer;
}

QString FakePlatform::ExeFolder()
{
    if (!exeFolderFailure.isEmpty())
        throw Failure(exeFolderFailure);
    return exeFolder;
}

void FakePlatform::Beep()
{
    ++beeps;
}

void FakePlatform::ShowModal(QDialog& window)
{
    modalShown.push_back(window.objectName());
    window.setModal(true);
    window.show();
    if (!modalScripts.empty()) {
        auto script = std::move(modalScripts.front());
        modalScripts.pop_front();
        script(window);
    }
    if (window.isVisible())
        window.close();
}

} // namespace sverzo::test
