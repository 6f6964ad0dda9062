#pragma once
// The per-user component registry: which library serves which class id, and which class id a
// ProgID names. An INI file in the user's data folder, readable by a person.
#include <QString>
#include <optional>

// The one threading model served: every object lives on the thread that made it and is called
// only there.
inline constexpr char kApartmentThreading[] = "Apartment";

struct ClassEntry {
    QString classId;        // canonical text, "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"
    QString progId;         // e.g. "Plimsa.AniLabel"; may be empty
    QString libraryPath;    // as registered; activation refuses anything not absolute
    QString threadingModel; // kApartmentThreading
};

// A class id in canonical form (lower case, in braces), or nothing when text is no class id.
// Braces are optional on input.
std::optional<QString> CanonicalClassId(const QString& text);

// A ProgID is ASCII letters, digits, dots and underscores, starts with a letter and is at most
// 39 characters (it becomes an INI key, so nothing that the file format would reinterpret).
bool IsValidProgId(const QString& progId);

class ComponentRegistry {
public:
    // The user's registry: <XDG data home>/pelnor/components.ini.
    ComponentRegistry();
    explicit ComponentRegistry(const QString& filePath);

    static QString DefaultFilePath();
    QString FilePath() const { return filePath_; }

    // Adds or replaces the class; false with the reason in error when the entry is malformed
    // or the file cannot be written.
    bool Register(const ClassEntry& entry, QString* error);
    // Removes the class and its ProgID, but only while they still belong to libraryPath, so
    // unregistering an old copy leaves a newer registration from elsewhere alone. Removing
    // something that is not there is no error.
    bool Unregister(const QString& classId, const QString& libraryPath, QString* error);

    std::optional<ClassEntry> FindClass(const QString& classId) const;
    std::optional<QString> ClassIdOfProgId(const QString& progId) const;

private:
    QString filePath_;
};
