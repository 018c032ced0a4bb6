/*
 * Puts the program's questions to the operator through Qt's modal dialogs, all opened over
 * parent_, and turns the results into the Prompter's own types. Each call blocks until the
 * operator has answered. The file and colour calls return false on cancel and leave chosen
 * untouched, so a caller may keep its old value there. The file calls share qtFilter for the list
 * of types, and only saving adds an extension.
 */
#include "QtPrompter.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

Prompter::Answer QtPrompter::ask(Icon icon, const std::string& caption, const std::string& text,
                                 Buttons buttons) {
  QMessageBox box(parent_);
  box.setWindowTitle(QString::fromStdString(caption));
  QString body = QString::fromStdString(text);
  // Texts may carry Windows line ends, as the warning in CloseQuestions does; Qt needs only the
  // line feed.
  body.replace("\r\n", "\n");
  box.setText(body);
  switch (icon) {
    case Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Icon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case Icon::None:
      break;
  }
  switch (buttons) {
    case Buttons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case Buttons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      // Ok has no case of its own and arrives here. For the other button sets an unexpected result
      // counts as Cancel, never as consent.
      return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
  }
}

QString QtPrompter::qtFilter(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList out;
  // The parts come in pairs of name and pattern, and only the name is kept, as Qt reads the
  // pattern from its brackets. The sample in the header gives "Name (*.x);;All Files (*.*)"; the
  // empty part made by the closing bars ends the loop.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    out << parts[i];
  }
  return out.join(";;");
}

namespace {
QString withExtension(QString path, const std::string& extension, const QString& selectedFilter) {
  if (path.isEmpty() || extension.empty()) return path;
  // With extension "gix" and a *.gix filter, "report" becomes "report.gix", while "report.xml"
  // stays. Under an all-files filter the name is taken as typed.
  if (QFileInfo(path).suffix().isEmpty() && !selectedFilter.contains("*.*"))
    path += "." + QString::fromStdString(extension);
  return path;
}
}  // namespace

bool QtPrompter::openFile(const FileRequest& request, std::string& chosen) {
  QString selected;
  QString initial = QString::fromStdString(request.initialName);
  if (initial.contains('*')) initial = QFileInfo(initial).path();
  QString path = QFileDialog::getOpenFileName(parent_, QString(), initial, qtFilter(request.filter),
                                              &selected);
  if (path.isEmpty()) return false;
  chosen = path.toStdString();
  return true;
}

bool QtPrompter::saveFile(const FileRequest& request, std::string& chosen) {
  QString selected;
  QString initial = QString::fromStdString(request.initialName);
  if (initial.contains('*')) initial = QFileInfo(initial).path();
  QFileDialog::Options options;
  if (!request.overwritePrompt) options |= QFileDialog::DontConfirmOverwrite;
  QString path = QFileDialog::getSaveFileName(parent_, QString(), initial, qtFilter(request.filter),
                                              &selected, options);
  path = withExtension(path, request.defaultExtension, selected);
  if (path.isEmpty()) return false;
  chosen = path.toStdString();
  return true;
}

bool QtPrompter::chooseColour(std::uint32_t initial, std::uint32_t& chosen) {
  // Red is in the lowest byte, then green, then blue: 0x4080FF is red 255, green 128, blue 64. The
  // result is packed in the same order.
  QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
  QColor c = QColorDialog::getColor(start, parent_);
  if (!c.isValid()) return false;
  chosen = static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
  return true;
}

bool QtPrompter::runDialog(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }
