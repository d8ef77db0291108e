// The smallest Qt Widgets program that shows one form, to compare start-up
// times with (scripts/benchmark-startup.sh).

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog form;
  form.setWindowTitle("Form1");
  form.resize(400, 300);
  auto* label = new QLabel("Name:", &form);
  label->move(16, 16);
  auto* edit = new QLineEdit(&form);
  edit->setGeometry(80, 12, 300, 24);
  auto* button = new QPushButton("&OK", &form);
  button->setGeometry(16, 260, 80, 25);
  form.show();
  return app.exec();
}
