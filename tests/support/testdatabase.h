#pragma once
#include "data/messages.h"
#include "data/tdm.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testing_support {

// Every message box shown during a test, in order, with what the test answers.
struct MessageLog {
    QStringList texts;
    std::vector<msg::Kind> kinds;
    bool answer = true;                  // the answer to questions
    QStringList textAnswers;             // answers to text prompts, taken in order
    void clear() { texts.clear(); kinds.clear(); answer = true; textAnswers.clear(); }
    bool contains(const QString& part) const;
};
MessageLog& messages();

// A fresh temporary data root and configuration for one test: kiru.conf and the data root
// live in a temporary folder, and the message boxes are answered by messages().
class TempEnvironment : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString root() const { return dir_->path(); }
    std::unique_ptr<QTemporaryDir> dir_;
};

// TempEnvironment plus a fresh database made from the program's own schema, opened as the
// data module dm.
class TempDatabase : public TempEnvironment {
protected:
    void SetUp() override;
    void TearDown() override;
    // A second, independent connection to the same file (to see what is committed).
    QSqlDatabase otherConnection();
    QString dbPath() const { return dbPath_; }
    std::unique_ptr<Tdm> tdm_;
    QString dbPath_;
};

// Runs open(), which is to show a file dialog, and returns the folder that dialog opened in;
// the dialog is cancelled. Empty when no file dialog appeared.
QString fileDialogFolder(const std::function<void()>& open);

// Copies the template database (created once per test program) to path.
void makeFreshDatabase(const QString& path);

// A database as the version before the Turkish collation made it: character set WIN1254 with
// its binary collation, and the program's tables and indexes as they were declared then (the
// same statements, which name no collation). Not upgraded; the caller fills and opens it.
void makeBinaryCollatedDatabase(const QString& path);

} // namespace testing_support
