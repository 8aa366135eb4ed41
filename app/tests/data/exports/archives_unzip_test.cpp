// Every archive the application writes, made by the functions its screens and stores call, for a project
// named "Hiệp sĩ" and for one whose stored name is a path ("../../x"), extracted by Info-ZIP's unzip (the
// tool a user's system has): each file comes out under the name the archive lists, Vietnamese letters and
// folders included, inside the folder it is unpacked into, and every picture a metadata file names (Godot
// resources and scenes, JSON and Tiled files, the project's own document) is there beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/src/data/community/checkout_rules.h"
#include "app/src/data/community/community_seed.h"
#include "app/src/data/versions/local_version_store.h"
#include "app/src/screens/app_icon/app_icon_rules.h"
#include "app/src/screens/atlas/atlas_rules.h"
#include "app/src/screens/export/export_formats.h"
#include "app/src/screens/hitbox_editor/hitbox_exports.h"
#include "app/src/screens/nine_slice/nine_slice_presets.h"
#include "app/src/screens/nine_slice/nine_slice_rules.h"
#include "app/src/screens/palette_swap/swap_export.h"
#include "app/src/screens/tile_autotile/autotile_model.h"
#include "app/tests/support/event_loop.h"
#include "core/src/game/icons/app_icon.h"
#include "core/src/io/qvl.h"
#include "core/src/io/zip.h"
#include "core/src/model/document.h"
#include "core/src/util/json.h"

namespace quorvel {
namespace archives_unzip_test {

using namespace Qt::StringLiterals;

const QString kProject = u"Hiệp sĩ"_s;
// A name as a library.json anyone can edit may hold it.
const QString kPathName = u"../../x"_s;

QByteArray qbytes(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Three frames tagged "Đi bộ"; "Nền" at the bottom and "Rồng lửa" inside the group "thư mục", each with
// pixels that differ per frame, and a hitbox on every frame.
std::shared_ptr<PixelDocument> knight() {
  auto document = std::make_shared<PixelDocument>(
      16, 16, DocumentOptions{.frameCount = 3, .layerNames = std::vector<std::string>{"Nền"}});
  document->addLayerTo(document->addGroup("thư mục"), "Rồng lửa");
  for (int f = 0; f < 3; ++f) {
    document->buffer(f, 0)->set(f, 0, 0xFFE06C75u);
    document->buffer(f, 1)->set(1, f + 1, 0xFF61AFEFu);
    document->frames[std::size_t(f)]->tag = "Đi bộ";
    document->frames[std::size_t(f)]->boxes = FrameBoxes{.hurt = {Box{2, 2, 8, 10}}};
  }
  return document;
}

// The export screen's archive for the given choices, as its export button builds it.
QByteArray exported(ExportFormat format, EngineMeta meta, const QString& project) {
  ExportChoices choices;
  choices.format = format;
  choices.meta = meta;
  choices.scale = 2;
  return ExportFormats::produce(*knight(), choices, project).bytes;
}

// A version copy as the version store writes it into the project's folder.
QByteArray versionCopy() {
  QTemporaryDir root;
  LocalVersionStore store(root.path());
  const Future<DocVersion> added = store.add(u"hiep-si"_s, *knight(), QDateTime::currentDateTimeUtc(), kProject, true);
  if (!test::waitFor(added) || added.hasError()) return {};
  QDirIterator files(root.path(), {u"*.qvl"_s}, QDir::Files, QDirIterator::Subdirectories);
  if (!files.hasNext()) return {};
  QFile file(files.next());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ArchiveRow {
  std::string what;
  std::function<QByteArray()> build;
};

// The archives of a project named project.
std::vector<ArchiveRow> archives(const QString& project) {
  std::vector<ArchiveRow> rows{
      {"sprite sheet, Godot", [=] { return exported(ExportFormat::sheet, EngineMeta::godot, project); }},
      {"sprite sheet, Phaser", [=] { return exported(ExportFormat::sheet, EngineMeta::phaser, project); }},
      {"sprite sheet, Unity", [=] { return exported(ExportFormat::sheet, EngineMeta::unity, project); }},
      {"frame PNGs", [=] { return exported(ExportFormat::frames, EngineMeta::none, project); }},
      {"parts rig", [=] { return exported(ExportFormat::parts, EngineMeta::none, project); }},
      {"parts rig, Godot", [=] { return exported(ExportFormat::parts, EngineMeta::godot, project); }},
      {"parts rig, Unity", [=] { return exported(ExportFormat::parts, EngineMeta::unity, project); }},
      {"parts rig, Phaser", [=] { return exported(ExportFormat::parts, EngineMeta::phaser, project); }},
      {"hitboxes with data", [=] { return HitboxExports::withData(*knight(), project).bytes; }},
      {"hitboxes facing left", [=] { return HitboxExports::left(*knight(), project).bytes; }},
      {"colour variants",
       [=] {
         const std::vector<ColorVariant> variants{ColorVariant("Lửa đỏ", ColorMap{{0xFFE06C75u, 0xFFB13E53u}}),
                                                  ColorVariant("Băng", ColorMap{{0xFF61AFEFu, 0xFF41A6F6u}})};
         return qbytes(SwapExport::archive({knight(), variants, project}));
       }},
      {"app icons",
       [] {
         AppIconState state = AppIconRules::initial();
         return qbytes(AppIcon::exportZip(AppIconRules::spec(state), AppIconRules::chosenTargets(state), state.fit));
       }},
      {"nine-slice",
       [] {
         const NineSlicePreset preset = NineSlicePresets::all().front();
         return qbytes(NineSliceRules::archive(preset, preset.slice, NineSliceMode::tile));
       }},
      {"autotile set, blob",
       [] {
         const AutotileModel model(true);
         return qbytes(AutotileModel::archive(model.styles(), model.map(), model.blob()));
       }},
      {"autotile set, 16 tiles",
       [] {
         const AutotileModel model(false);
         return qbytes(AutotileModel::archive(model.styles(), model.map(), model.blob()));
       }},
      {"community package",
       [=] {
         // A free project: a paid one's package is handed out only with an order.
         const std::vector<CommunityProject> seed = CommunitySeed::projects();
         CommunityProject free = *std::find_if(seed.begin(), seed.end(), [](const auto& p) { return p.isFree(); });
         free.title = project;
         return qbytes(CheckoutRules::package(free, std::nullopt));
       }},
      {"project file", [] { return qbytes(Qvl::encode(*knight())); }},
      {"version copy", versionCopy},
  };
  for (const auto& row : kAtlasFormats.rows()) {
    rows.push_back({"atlas, " + std::string(row.label), [format = row.value] {
                      const AtlasState state = AtlasRules::initial();
                      return qbytes(AtlasRules::exportZip(AtlasRules::exportEntries(state.layout, format, state.scales)));
                    }});
  }
  return rows;
}

// The keys under which the exported JSON files name a picture of their archive.
const QSet<QString> kImageKeys{u"image"_s};

// The archive written to a file and extracted by /usr/bin/unzip into out: "" or what went wrong.
QString unzipInto(const QByteArray& archive, const QString& folder) {
  QFile file(folder + u"/"_s + kProject + u".zip"_s);
  if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size()) return u"cannot write the archive"_s;
  file.close();
  QProcess unzip;
  unzip.start(u"/usr/bin/unzip"_s, {u"-q"_s, file.fileName(), u"-d"_s, folder + u"/out"_s});
  if (!unzip.waitForFinished(120000)) return u"unzip did not finish"_s;
  if (unzip.exitCode() != 0) return u"unzip failed: "_s + QString::fromUtf8(unzip.readAllStandardError());
  return {};
}

// Every file under folder, by its path relative to it.
QStringList filesUnder(const QString& folder) {
  QStringList names;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) names << QDir(folder).relativeFilePath(it.next());
  names.sort();
  return names;
}

// The pictures a metadata file names, as paths from the archive's top: Godot's ext_resource paths, and
// in JSON (Tiled's .tsj included) every text under a key that names a picture.
QStringList referencesIn(const QString& entry, const QByteArray& bytes) {
  const QString folder = entry.contains(u'/') ? entry.left(entry.lastIndexOf(u'/') + 1) : QString();
  QStringList found;
  if (entry.endsWith(u".tres"_s) || entry.endsWith(u".tscn"_s)) {
    static const QRegularExpression kPath(uR"re(path="((?:[^"\\]|\\.)*)")re"_s);
    for (const QRegularExpressionMatch& match : kPath.globalMatch(QString::fromUtf8(bytes))) {
      // Godot's escapes: a backslash keeps the character after it.
      const QString quoted = match.captured(1);
      QString path;
      for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == u'\\' && i + 1 < quoted.size()) ++i;
        path += quoted[i];
      }
      found << path;
    }
  } else if (entry.endsWith(u".json"_s) || entry.endsWith(u".tsj"_s)) {
    const Json json = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    std::function<void(const Json&)> walk = [&](const Json& value) {
      if (value.is_object()) {
        for (const auto& [key, inner] : value.items()) {
          if (inner.is_string() && kImageKeys.contains(QString::fromStdString(key))) {
            found << QString::fromStdString(inner.get<std::string>());
          }
          walk(inner);
        }
      } else if (value.is_array()) {
        for (const Json& inner : value) walk(inner);
      }
    };
    walk(json);
  }
  for (QString& path : found) path = QDir::cleanPath(folder + path);
  return found;
}

class ArchivesUnzip : public ::testing::Test {};

TEST_F(ArchivesUnzip, EveryArchiveExtractsWithItsOwnNamesAndItsPicturesInPlace) {
  std::vector<std::pair<QString, ArchiveRow>> rows;
  for (const QString& project : {kProject, kPathName}) {
    for (ArchiveRow& row : archives(project)) rows.emplace_back(project, std::move(row));
  }
  for (const auto& [project, row] : rows) {
    SCOPED_TRACE(project.toStdString() + ": " + row.what);
    const QByteArray archive = row.build();
    ASSERT_FALSE(archive.isEmpty());
    QStringList listed;
    for (const ZipEntry& entry : Zip::decode(ByteView(reinterpret_cast<const std::uint8_t*>(archive.constData()),
                                                      std::size_t(archive.size())))) {
      listed << QString::fromStdString(entry.name);
    }
    listed.sort();
    QTemporaryDir folder;
    ASSERT_EQ(unzipInto(archive, folder.path()), QString());
    const QString out = folder.path() + u"/out"_s;
    const QStringList extracted = filesUnder(out);
    EXPECT_EQ(extracted, listed);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{kProject + u".zip"_s, u"out"_s}))
        << "nothing lands beside the folder it is unpacked into";

    for (const QString& entry : extracted) {
      QFile file(out + u"/"_s + entry);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.toStdString();
      const QStringList references = referencesIn(entry, file.readAll());
      for (const QString& reference : references) {
        EXPECT_TRUE(extracted.contains(reference)) << entry.toStdString() << " names " << reference.toStdString();
      }
    }
  }
}

}  // namespace archives_unzip_test
}  // namespace quorvel
