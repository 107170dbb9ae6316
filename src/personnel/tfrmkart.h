#pragma once
#include "forms/recordkit.h"

#include <QDialog>
#include <QMap>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableView;
class QToolBar;

// "Personel Kayit Ekrani": views and edits one personnel card at a time, with the person's
// movements, leave, advances and bonuses, the salary table, the shift plan and the ID cards.
class Tfrmkart : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmkart(QWidget* parent = nullptr);

    // Pages that other areas add to the screen (the terminal-access pages): each provider is
    // called once at the end of the constructor with the screen.
    using PageProvider = std::function<void(Tfrmkart& screen)>;
    static void registerPageProvider(PageProvider provider);

    QTabWidget* pages() const { return pages_; }
    QToolBar* bar() const { return bar_; }
    recordkit::RecordController& card() { return *card_; }
    // SIRA of the current card (0 when there is none).
    qint64 currentSira() const;
    // A control's text as it stands (for example "PARMAKIZINO", "HESKODU", "ADI").
    QString fieldText(const QString& column) const;
    // Types text into a bound control (as the person would).
    void setFieldText(const QString& column, const QString& text);
    QWidget* control(const QString& column) const;
    recordkit::PhotoPanel* photo() const { return photo_; }
    QLabel* heading() const { return heading_; }
    QLabel* statusPanel() const { return status_; }

    // Bar commands.
    bool saveCard();      // "Bilgileri Kaydet"
    bool deleteCard();    // "Kayit Sil"
    void openMovementReport();
    void sendSms(bool requireSira = true);
    void openCardSearch();
    void locateCard(qint64 sira);

    // Search page.
    void setSearchText(const QString& text);
    void chooseSearchRow(int row);
    recordkit::ListModel* searchModel() const { return searchModel_; }

    // Lists of the person.
    recordkit::ListModel* movementList() const { return movements_; }
    recordkit::ListModel* leaveList() const { return leave_; }
    recordkit::ListModel* advanceList() const { return advances_; }
    recordkit::ListModel* bonusList() const { return bonuses_; }

    // Picture commands.
    void scannerMessage();
    void pictureToClipboard();
    void pictureFromClipboard();
    // Shows a JPEG or BMP file reduced to 200 pixels wide; asks for the file when path is empty.
    void pictureFromFile(const QString& path = {});
    void clearPicture();
    void openWebcam();

    // Salary page.
    recordkit::GridTable* salaryModel() const { return salary_; }
    QTableView* salaryView() const { return salaryView_; }
    void salaryNew();
    void salaryDelete();
    void salarySave();
    void salarySeed();   // "Tablo"

    // Plan page.
    recordkit::GridTable* planModel() const { return plan_; }
    QTableView* planView() const { return planView_; }
    void setPlanPeriod(const QDate& from, const QDate& to);
    void planNew();
    void planSave();
    void planDelete();
    void planQuery();        // "Sorgula"
    void planDistribute();   // "Dagit"
    void setPlanDate(int row, const QDate& date);      // a date chosen in the "Tarih" calendar
    void choosePattern(int row, int patternSira);      // a pattern picked from the drop-down

    // ID cards.
    void printIdCard(bool visitor);
    void designIdCard(bool visitor);

    // Weekly schedule commands.
    void openWeeklySchedule();
    void deleteWeeklySchedule();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Widens the window (to room pixels at most) or sets the pages' tabs smaller until every tab fits.
    void fitPageTabs(int room);
    void buildLayout();
    QWidget* buildPersonPage();
    QWidget* buildOtherPage();
    QWidget* buildIdentityPage();
    QWidget* buildNotesPage();
    QWidget* buildSalaryPage();
    QWidget* buildPlanPage();
    QWidget* buildSearchPage();
    QTableView* listView(recordkit::ListModel* model);
    void buildBar();
    QAction* opener(QMenu* menu, const QString& caption, const QString& screen, const std::function<void()>& handOver,
                    bool commitAfter = false);
    void loadCodeLists();
    void loadPatterns();
    void cardChanged();
    void reloadLists();
    void reloadSalary();
    void fillSearchGrid();
    int currentGridRow(QTableView* view) const;
    void startNewCardIfEmpty();

    recordkit::RecordController* card_ = nullptr;
    QToolBar* bar_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QTabWidget* personTabs_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* status_ = nullptr;
    recordkit::PhotoPanel* photo_ = nullptr;
    QMap<QString, QComboBox*> codeLists_;   // column -> combo
    QLineEdit* search_ = nullptr;
    recordkit::ListModel* searchModel_ = nullptr;
    QTableView* searchView_ = nullptr;
    recordkit::ListModel* movements_ = nullptr;
    recordkit::ListModel* leave_ = nullptr;
    recordkit::ListModel* advances_ = nullptr;
    recordkit::ListModel* bonuses_ = nullptr;
    recordkit::GridTable* salary_ = nullptr;
    QTableView* salaryView_ = nullptr;
    recordkit::GridTable* plan_ = nullptr;
    QTableView* planView_ = nullptr;
    recordkit::DateField* planFrom_ = nullptr;
    recordkit::DateField* planTo_ = nullptr;
    QVariant extraPlanRow_;                   // a new plan row shown also outside the period
    QMap<int, QString> patterns_;             // GUNLUKPUANTAJ.SIRA -> ADI
    bool placed_ = false;
};
