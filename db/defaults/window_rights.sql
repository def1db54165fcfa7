-- The rights of every window, so that they can be granted by name before the window has ever run.
-- The places differ between windows of the same sort, and an empty name keeps its place.

insert into DBA.WindowRights (ProcedureName, AccessKeyList) values
    ('TTransferOrder', 'Access|Insert|Change|Delete|Print|Reprint|Void|Restrict ChangeNo||Print2|Print3|Print4|Print5'
                       '|Approve|Create Trf Order|Preview'),
    ('FTransferOrder', 'Access|Insert|Change|Delete|WriteOff||ExtraField|Entity ID|Immediate|TrDate|Qty Exception App.'
                       '|ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6'
                       '|Remarks|Insert Remarks|Change Remarks|Delete Remarks'),
    ('FTransferOrderDtl', 'Access|Extra Field 1|UnitID|UseItemPlan'
                          '|Additional Remarks|Insert Remarks|Change Remarks|Delete Remarks'),
    ('CreateTrfOrd', 'Access|TrDate|Round-up Qty'),

    ('TReturnOrder', 'Access|Insert|Change|Delete|Print|Reprint|Void|Restrict ChangeNo||Print2|Print3|Print4|Print5'
                     '|Approve|Preview'),
    ('FReturnOrderDtl', 'Access|Extra Field|UnitID|Additional Remarks|Insert Remarks|Change Remarks|Delete Remarks'),

    ('TTransferOrderTools', 'Access|Insert|Change|Delete|Print|Reprint|Void|Restrict ChangeNo||||||Approve|Preview'),
    ('FTransferOrderToolsDtl', 'Access|Extra Field|UnitID|SecondaryQty'
                               '|Additional Remarks|Insert Remarks|Change Remarks|Delete Remarks'),

    ('TReturnOrderTools', 'Access|Insert|Change|Delete|Print|Reprint|Void|Restrict ChangeNo||||||Approve|Preview'),
    ('FReturnOrderToolsDtl', 'Access|Extra Field 1|UnitID|SecondaryQty'
                             '|Additional Remarks|Insert Remarks|Change Remarks|Delete Remarks'),

    ('TTransferMaterialtoProd', 'Access|Insert|Change|Delete|Print|Reprint||Void|Restrict ChangeNo|TotalCost||Approve'
                                '|Print2|Print3|Print4|Print5|Post/Unpost|Preview'),
    ('FTransferMaterialtoProd', 'Access|Insert|Change|Delete||ExtraField|Entity ID|Immediate|Trdate'
                                '|ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6|Price'),
    ('FTransferMaterialtoProdDtl', 'Access|UseBom|SecondaryQty|UnitID|Extra Field'),

    ('TReturnMaterialtoWH', 'Access|Insert|Change|Delete|||Print|Reprint|Void|Restrict ChangeNo|TotalCost|Approve'
                            '|Print2|Print3|Print4|Print5|Post/Unpost|Preview'),
    ('FReturnMaterialtoWHDtl', 'Access|SecondaryQty|UnitID|Extra Field'),

    ('TTransferTools', 'Access|Insert|Change|Delete|Print|Reprint|Void|Approve|Preview|Restrict ChangeNo'),
    ('TReturnTools', 'Access|Insert|Change|Delete|Print|Reprint|Void|Restrict ChangeNo|Approve|Preview'),

    ('TToolsRefurbishing', 'Access|Insert|Change|Delete|Print|Reprint|Preview|Restrict ChangeNo'),
    ('FToolsRefurbishing', 'Access|TrDate|Insert|Change|Delete')
union all
select unnest(array['FReturnOrder', 'FTransferOrderTools', 'FReturnOrderTools']),
       'Access|Insert|Change|Delete|WriteOff||ExtraField|Entity ID|Immediate|TrDate'
       '|ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6'
       '|Remarks|Insert Remarks|Change Remarks|Delete Remarks'
union all
select unnest(array['FReturnMaterialtoWH', 'FTransferTool', 'FReturnTool']),
       'Access|Insert|Change|Delete||ExtraField|Entity ID|Immediate|Trdate'
       '|ExtraField1|ExtraField2|ExtraField3|ExtraField4|ExtraField5|ExtraField6'
on conflict (ProcedureName) do update set AccessKeyList = excluded.AccessKeyList;
