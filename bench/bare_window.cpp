// The floors of the start-up benchmark: a bare Qt 6 Widgets window of the main window's
// size, either empty or, with the argument "text", holding one label, so that it pays
// the font set-up every window with a caption pays before it can be laid out.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Sverzo"));
    if (argc > 1 && QByteArray(argv[1]) == "text") {
        auto* label = new QLabel(QStringLiteral("Resistenza misurata filo"), &window);
        label->adjustSize();
    }
    window.resize(242, 195);
    window.show();
    return QApplication::exec();
}
